#pragma once

#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/crash_struct.h"

namespace splurge::Korvane {

class AppLogger;

// Collects the errors of the running game and reports each distinct one once to the analytics
// library (AppLogger::onError). Sources: exception and assertion lines of the engine log, and errors
// that nothing caught: std::terminate (an exception that left a thread, on that thread) and the
// fatal signals SIGSEGV, SIGABRT, SIGFPE and SIGBUS of any thread. Two errors are the same when
// their reasons and stacks are equal; a repeat only counts. At most kMaxCrashes distinct errors are
// kept; later new ones are only counted in droppedCrashes (logged once).
//
// A fatal signal is handled with async-signal-safe steps only: the error goes to stderr with its
// stack, and one report with the raw stack addresses leaves through the library's onError (made
// safe for it), without taking the list's lock or allocating; the list does not record it. Then
// the signal's previous handling runs, so the process ends as it would have.
//
// One per run (its analytics logger's). The handling of uncaught errors belongs to the process, so
// the collector that registered last is the one they reach; its end gives the previous handling
// back.
class CrashHandler {
public:
    static constexpr std::size_t kMaxCrashes = 256;

    explicit CrashHandler(AppLogger& logger) : logger_(logger) {}
    ~CrashHandler();
    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;

    std::vector<crash_struct> crash;
    // Guards crash, popIndex and droppedCrashes; re-entrant, so an error logged during a report on
    // the same thread is recorded without a deadlock.
    std::recursive_mutex listLock;
    int32_t popIndex = 0;
    int64_t droppedCrashes = 0;

    void Init();
    // Subscribes to the uncaught errors and then to the engine log's notification. Calling it again
    // subscribes a second time.
    void RegisterHandler();
    void OnLogHandler(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    // An error nothing caught: its message and the trace of the failing thread.
    void OnUncaughtHandler(const std::exception_ptr& error, const std::string& stackTrace);
    void AddCrash(const std::string& type, const std::optional<std::string>& reason,
                  const std::optional<std::string>& stack);
    // The next recorded error, or an empty record (count 0, null strings) when all were handed out.
    crash_struct popCrash();

private:
    AppLogger& logger_;
};

}  // namespace splurge::Korvane
