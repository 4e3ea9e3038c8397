/*
 * Captures the native call stack as text, one frame a line, with C++ names made readable where
 * possible.
 */
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Demangle(const char* symbol) {
    // backtrace_symbols gives "binary(mangled+0x1f) [0xaddr]".
    std::string s(symbol);
    // For example "app(_Z3foov+0x1f) [0x10]" becomes "foo() (app)". A frame without a name, or one
    // that does not demangle, is returned unchanged.
    auto open = s.find('(');
    auto plus = s.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !out) return s;
    return std::string(out.get()) + " (" + s.substr(0, open) + ")";
}

}  // namespace

std::string Log::StackTrace(int skip) {
    void* frames[64];
    int n = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    // Frame 0 is this function itself, so skip counts from its caller.
    for (int i = 1 + skip; i < n; ++i) {
        out += symbols ? Demangle(symbols[i]) : std::string("?");
        out += '\n';
    }
    std::free(symbols);
    return out;
}

}  // namespace engine
