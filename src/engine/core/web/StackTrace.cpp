#include <emscripten.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// The browser's stack, one frame a line: the WebAssembly functions (named when the program keeps
// its function names) among the script's own, less the lines of this function and its helpers.
std::string Log::StackTrace(int skip) {
    constexpr int kFlags = EM_LOG_JS_STACK;
    const int size = emscripten_get_callstack(kFlags, nullptr, 0);
    if (size <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(size));
    emscripten_get_callstack(kFlags, text.data(), size);
    std::string out;
    int line = 0;
    for (const char* p = text.data(); *p;) {
        const char* end = p;
        while (*end && *end != '\n') ++end;
        const std::string frame(p, end);
        if (frame.find("StackTrace") == std::string::npos &&
            frame.find("emscripten_get_callstack") == std::string::npos && line++ >= skip && !frame.empty())
            out += frame + '\n';
        p = *end ? end + 1 : end;
    }
    return out;
}

}  // namespace engine
