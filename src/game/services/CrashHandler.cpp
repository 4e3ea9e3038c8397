/*
 * Funnels engine log lines and std::terminate into AddCrash, which keeps one record per distinct
 * reason and stack and reports it through the logger. RegisterHandler publishes the collector in a
 * process-wide global before installing the handlers, and the destructor withdraws it only while
 * it is still the registered one. The flag g_fatalReported is handed to the signal handlers too,
 * so whichever fatal path comes first does the reporting.
 */
#include "game/services/CrashHandler.h"

#include <atomic>
#include <cstdlib>

#include "game/services/AppLogger.h"
#include "game/services/FatalSignals.h"
#include "game/services/LoggerLibrary.h"

namespace splurge::Korvane {

namespace {

std::terminate_handler g_previousTerminate = nullptr;
bool g_terminateInstalled = false;
// Set by the first fatal error that is being reported; a second one (an abort after terminate,
// or another thread's crash meanwhile) only takes its previous handling.
std::atomic<bool> g_fatalReported{false};
// The collector that registered last, which errors nothing caught are recorded in.
std::atomic<CrashHandler*> g_collector{nullptr};

[[noreturn]] void OnTerminate() {
    CrashHandler* collector = g_collector.load();
    if (collector && !g_fatalReported.exchange(true)) {
        // Anything the report throws is swallowed, because the previous handler still has to run
        // and a terminate handler must not exit by an exception.
        try {
            collector->OnUncaughtHandler(std::current_exception(), engine::Log::StackTrace());
        } catch (...) {
        }
    }
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

// An exception_ptr cannot be inspected directly, so it is rethrown and caught by type. Null is
// tested first because rethrowing a null pointer is undefined.
std::string Message(const std::exception_ptr& error) {
    if (!error) return "std::terminate without an exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

}  // namespace

void CrashHandler::Init() {
    RegisterHandler();
}

void CrashHandler::RegisterHandler() {
    // The fatal-signal handler finds the library's onError looked up, so it looks up nothing.
    (void)LoggerLibrary::Get(LoggerFunction::onError);

    g_collector = this;
    std::terminate_handler previous = std::set_terminate(OnTerminate);
    // On a repeated registration set_terminate returns OnTerminate itself; keeping that as the
    // previous handler would make OnTerminate call itself without end.
    if (previous != OnTerminate) g_previousTerminate = previous;
    g_terminateInstalled = true;

    InstallFatalSignals(g_fatalReported);

    engine::Log::messageReceived().Add(
        [this](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            OnLogHandler(condition, stackTrace, type);
        },
        this);
}

void CrashHandler::OnLogHandler(const std::string& condition, const std::string& stackTrace,
                                engine::LogType type) {
    if (type == engine::LogType::Exception)
        AddCrash("Exception", condition, stackTrace);
    else if (type == engine::LogType::Assert)
        AddCrash("Assert", condition, stackTrace);
}

void CrashHandler::OnUncaughtHandler(const std::exception_ptr& error, const std::string& stackTrace) {
    AddCrash("UnHandled", Message(error), stackTrace);
}

void CrashHandler::AddCrash(const std::string& type, const std::optional<std::string>& reason,
                            const std::optional<std::string>& stack) {
    std::lock_guard lock(listLock);
    for (crash_struct& entry : crash) {
        // The type is not compared: an Assert with the reason and stack of an earlier Exception
        // only raises that entry's count.
        if (entry.reason == reason && entry.stack == stack) {
            entry.count += 1;
            return;
        }
    }
    if (crash.size() >= kMaxCrashes) {
        // With 256 entries kept, the 257th distinct error logs this warning and the 258th only
        // counts. OnLogHandler ignores warnings, so the line is not collected itself.
        if (droppedCrashes++ == 0)
            engine::Log::Warning("crash collection keeps " + std::to_string(kMaxCrashes) +
                                 " distinct errors; later new ones are only counted");
        return;
    }
    // Recorded before the report, so the same error raised again inside onError finds its entry
    // and counts instead of reporting recursively.
    crash.emplace_back(type, reason, stack);
    logger_.onError(type, reason.value_or("") + "\n" + stack.value_or("") + "\nBinary Image:\n");
}

crash_struct CrashHandler::popCrash() {
    std::lock_guard lock(listLock);
    // Hands out a copy and advances only the index; the entry stays so that later repeats still
    // match it.
    if (popIndex < static_cast<int32_t>(crash.size())) return crash[static_cast<std::size_t>(popIndex++)];
    return {};
}

CrashHandler::~CrashHandler() {
    engine::Log::messageReceived().RemoveOwner(this);
    // A separate variable, since compare_exchange_strong overwrites its expected value when it
    // fails.
    CrashHandler* self = this;
    if (!g_collector.compare_exchange_strong(self, nullptr)) return;  // a later run's collector is in place
    if (g_terminateInstalled && g_previousTerminate) std::set_terminate(g_previousTerminate);
    g_terminateInstalled = false;
    RemoveFatalSignals();
    g_fatalReported = false;
}

}  // namespace splurge::Korvane
