#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace splurge::Korvane {

// The C functions of the analytics library that the game calls.
enum class LoggerFunction {
    setDebugLog,
    setSessionInterval,
    setOnline,
    enableCrashReport,
    enableOnlineConfig,
    onStart,
    onEnd,
    onExit,
    onSubStart,
    onSubEnd,
    onPassFail,
    onEvent,
    onBalance,
    onLevelUp,
    onBuy,
    onUse,
    onExchange,
    onCollect,
    onReward,
    onShare,
    onError,
    clearStatus,
    setStatus,
    setUser,
    setStorageDir,  // the desktop library's own: where its file goes
    count
};

// The native face of the analytics library: the shared library opened by name (dlopen, so the
// program's run path, LD_LIBRARY_PATH and the system's directories are searched), each function
// "logger_" + name looked up on its first call (dlsym) and kept. A missing library or function is
// logged once as an error and its calls are then skipped, so the game plays on. Thread-safe.
class LoggerLibrary {
public:
    static constexpr const char* kDefaultName = "liblogger.so";

    // The function, looked up on the first call; null when it is missing.
    static void* Get(LoggerFunction function);
    // The function when it was looked up before; never looks up (fatal-signal handlers use it).
    static void* Peek(LoggerFunction function);
    // "logger_" + the function's name.
    static std::string SymbolName(LoggerFunction function);

    // Uses the library file `name` from now on and forgets what was looked up (tests). A library
    // opened before stays loaded.
    static void Use(std::string name);

    // Calls the function with the argument types of its C declaration, when it exists.
    template <class Signature, class... Args>
    static auto Call(LoggerFunction function, Args... args) {
        using Result = decltype(std::declval<Signature*>()(args...));
        auto* fn = reinterpret_cast<Signature*>(Get(function));
        if constexpr (std::is_void_v<Result>) {
            if (fn) fn(args...);
        } else {
            return fn ? fn(args...) : Result{};
        }
    }
};

}  // namespace splurge::Korvane
