/*
 * Resolves the analytics library's C functions on demand and caches the pointers in one
 * process-wide State. Get first reads the cache without the lock and takes the mutex only when the
 * pointer is null, opening the library if that has not been tried. Peek reads the cache alone, so
 * it gives null until Get has resolved that function.
 */
#include "game/services/LoggerLibrary.h"

#include <array>
#include <atomic>
#include <mutex>

#include "engine/core/Log.h"
#include "game/services/LoggerLinkage.h"

namespace splurge::Korvane {
namespace {

// Indexed by the LoggerFunction value, so the order must match the enum. A name left out still
// compiles and leaves a null pointer in the last slot.
constexpr std::array<const char*, static_cast<std::size_t>(LoggerFunction::count)> kNames = {
    "setDebugLog",
    "setSessionInterval",
    "setOnline",
    "enableCrashReport",
    "enableOnlineConfig",
    "onStart",
    "onEnd",
    "onExit",
    "onSubStart",
    "onSubEnd",
    "onPassFail",
    "onEvent",
    "onBalance",
    "onLevelUp",
    "onBuy",
    "onUse",
    "onExchange",
    "onCollect",
    "onReward",
    "onShare",
    "onError",
    "clearStatus",
    "setStatus",
    "setUser",
    "setStorageDir"};

struct State {
    std::mutex mutex;
    std::string name = LoggerLibrary::kDefaultName;
    void* handle = nullptr;
    bool openFailed = false;
    std::array<std::atomic<void*>, kNames.size()> functions{};
    // Tells a function that was searched for and not found from one not tried yet; both have a
    // null pointer in functions.
    std::array<bool, kNames.size()> looked{};
};

State& state() {
    static State* s = new State();  // reached from crash handlers until the very end
    return *s;
}

}  // namespace

std::string LoggerLibrary::SymbolName(LoggerFunction function) {
    return std::string("logger_") + kNames[static_cast<std::size_t>(function)];
}

void* LoggerLibrary::Peek(LoggerFunction function) {
    return state().functions[static_cast<std::size_t>(function)].load(std::memory_order_acquire);
}

void* LoggerLibrary::Get(LoggerFunction function) {
    const auto i = static_cast<std::size_t>(function);
    State& s = state();
    if (void* fn = s.functions[i].load(std::memory_order_acquire)) return fn;
    std::string error;
    void* fn = nullptr;
    {
        std::lock_guard lock(s.mutex);
        // Reached when another thread finished the lookup while this one waited, and on each later
        // call for a missing function, which therefore logs nothing more.
        if (s.looked[i]) return s.functions[i].load();
        s.looked[i] = true;
        // One failed open settles it for all functions: the first call logs the error, and the
        // others then return null silently without trying again.
        if (!s.handle && !s.openFailed) {
            std::string why;
            s.handle = OpenLoggerLibrary(s.name, why);
            if (!s.handle) {
                s.openFailed = true;
                error = "analytics library " + s.name + " not loaded (" + why +
                        "); analytics reports are dropped";
            }
        }
        // The desktop library's storage hook is optional: another build of the library need not have it.
        if (s.handle) {
            fn = FindLoggerFunction(s.handle, SymbolName(function));
            if (!fn && function != LoggerFunction::setStorageDir)
                error = "analytics library " + s.name + " has no " + SymbolName(function) +
                        "; its reports are dropped";
            s.functions[i].store(fn, std::memory_order_release);
        }
    }
    // Logged outside the lock: the crash collector's log handler may report through here.
    if (!error.empty()) engine::Log::Error(error);
    return fn;
}

void LoggerLibrary::Use(std::string name) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.name = std::move(name);
    s.handle = nullptr;
    // Clearing the failure and lookup marks lets the new library be opened and its own errors be
    // logged.
    s.openFailed = false;
    for (auto& f : s.functions) f.store(nullptr);
    s.looked.fill(false);
}

}  // namespace splurge::Korvane
