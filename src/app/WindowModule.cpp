#include "app/WindowModule.h"

#include <dlfcn.h>

#include <cstdio>

namespace splurge {

int RunWindowModule(const CommandLine& cl) {
    // Found through the program's run path, as liblogger.so is; it stays open until the process ends.
    void* module = ::dlopen(SPLURGE_WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        std::fprintf(stderr, "splurge: cannot open the game's window module: %s\n", reason ? reason : "?");
        return 1;
    }
    using Entry = int (*)(const CommandLine&);
    auto run = reinterpret_cast<Entry>(::dlsym(module, "splurge_run_window"));
    if (!run) {
        std::fprintf(stderr, "splurge: the window module %s has no entry point\n", SPLURGE_WINDOW_MODULE);
        return 1;
    }
    return run(cl);
}

}  // namespace splurge
