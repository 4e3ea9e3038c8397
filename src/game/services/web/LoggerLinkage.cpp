/*
 * Answers the opening of the logger library and the lookup of its functions from a table built
 * into the program. A caller first opens the library by name, gets a non-null token, and then asks
 * for functions one by one as untyped pointers, which it must cast back to their real signatures.
 * Nothing is loaded, so an open has nothing to release.
 */
#include "game/services/LoggerLinkage.h"

#include <array>
#include <utility>

#include "game/services/LoggerLibrary.h"
#include "sdk/analytics/logger/logger.h"

namespace splurge::Korvane {
namespace {

// The browser loads no libraries: the analytics library is linked in, and its functions are found
// by name here, as dlsym finds them in the desktop's shared library.
const std::array<std::pair<const char*, void*>, 25> kFunctions = {{
    {"logger_setDebugLog", reinterpret_cast<void*>(&logger_setDebugLog)},
    {"logger_setSessionInterval", reinterpret_cast<void*>(&logger_setSessionInterval)},
    {"logger_setOnline", reinterpret_cast<void*>(&logger_setOnline)},
    {"logger_enableCrashReport", reinterpret_cast<void*>(&logger_enableCrashReport)},
    {"logger_enableOnlineConfig", reinterpret_cast<void*>(&logger_enableOnlineConfig)},
    {"logger_onStart", reinterpret_cast<void*>(&logger_onStart)},
    {"logger_onEnd", reinterpret_cast<void*>(&logger_onEnd)},
    {"logger_onExit", reinterpret_cast<void*>(&logger_onExit)},
    {"logger_onSubStart", reinterpret_cast<void*>(&logger_onSubStart)},
    {"logger_onSubEnd", reinterpret_cast<void*>(&logger_onSubEnd)},
    {"logger_onPassFail", reinterpret_cast<void*>(&logger_onPassFail)},
    {"logger_onEvent", reinterpret_cast<void*>(&logger_onEvent)},
    {"logger_onBalance", reinterpret_cast<void*>(&logger_onBalance)},
    {"logger_onLevelUp", reinterpret_cast<void*>(&logger_onLevelUp)},
    {"logger_onBuy", reinterpret_cast<void*>(&logger_onBuy)},
    {"logger_onUse", reinterpret_cast<void*>(&logger_onUse)},
    {"logger_onExchange", reinterpret_cast<void*>(&logger_onExchange)},
    {"logger_onCollect", reinterpret_cast<void*>(&logger_onCollect)},
    {"logger_onReward", reinterpret_cast<void*>(&logger_onReward)},
    {"logger_onShare", reinterpret_cast<void*>(&logger_onShare)},
    {"logger_onError", reinterpret_cast<void*>(&logger_onError)},
    {"logger_clearStatus", reinterpret_cast<void*>(&logger_clearStatus)},
    {"logger_setStatus", reinterpret_cast<void*>(&logger_setStatus)},
    {"logger_setUser", reinterpret_cast<void*>(&logger_setUser)},
    {"logger_setStorageDir", reinterpret_cast<void*>(&logger_setStorageDir)},
}};

// Stands for the linked-in library where a handle is expected.
int linkedLibrary;

}  // namespace

// The name must equal the default exactly; a path in front of it makes the call fail. The returned
// pointer only says "opened": it leads to a plain int and must not reach any real library call.
// The reason is written on failure only, so a success leaves the caller's string as it was.
void* OpenLoggerLibrary(const std::string& name, std::string& why) {
    if (name == LoggerLibrary::kDefaultName) return &linkedLibrary;
    why = "the browser build has only the linked-in " + std::string(LoggerLibrary::kDefaultName);
    return nullptr;
}

void* FindLoggerFunction(void*, const std::string& symbol) {
    // Whole names are compared: "logger_onStart" is found, "onStart" is not. The array's declared
    // size has to match its rows, because a row removed without lowering the size leaves a null
    // name, which this comparison can't take.
    for (const auto& [name, function] : kFunctions)
        if (symbol == name) return function;
    // Null for an unknown name, as dlsym gives.
    return nullptr;
}

}  // namespace splurge::Korvane
