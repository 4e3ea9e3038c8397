#include "game/services/LoggerLinkage.h"

#include <dlfcn.h>

#include <vector>

namespace splurge::Korvane {

// dlopen by name. A dlopen reached through an interposer (the address sanitizer's) searches the
// interposer's run path instead of the program's, so the program's own search path is tried too.
void* OpenLoggerLibrary(const std::string& name, std::string& why) {
    if (void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    const char* first = ::dlerror();
    why = first ? first : "unknown";
    if (name.find('/') != std::string::npos) return nullptr;
    void* program = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (!program || ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return nullptr;
    std::vector<char> buffer(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *info = size;
    if (::dlinfo(program, RTLD_DI_SERINFO, info) != 0) return nullptr;
    for (unsigned i = 0; i < info->dls_cnt; ++i) {
        const std::string path = std::string(info->dls_serpath[i].dls_name) + "/" + name;
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    return nullptr;
}

void* FindLoggerFunction(void* library, const std::string& symbol) {
    return ::dlsym(library, symbol.c_str());
}

}  // namespace splurge::Korvane
