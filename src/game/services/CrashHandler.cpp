#include "game/services/CrashHandler.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "game/services/AppLogger.h"
#include "game/services/LoggerLibrary.h"

namespace splurge::Korvane {

namespace {

constexpr std::array<int, 4> kFatalSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS};

std::terminate_handler g_previousTerminate = nullptr;
bool g_terminateInstalled = false;
struct sigaction g_previous[NSIG];
bool g_signalInstalled[NSIG] = {};
// Set by the first fatal error that is being reported; a second one (an abort after terminate,
// or another thread's crash meanwhile) only takes its previous handling.
std::atomic<bool> g_fatalReported{false};
// The collector that registered last, which errors nothing caught are recorded in.
std::atomic<CrashHandler*> g_collector{nullptr};
// Room to run the handler when the main thread's stack has overflowed.
alignas(16) char g_altStack[64 * 1024];

// Small appenders over a fixed buffer, safe in a signal handler.
struct Buffer {
    char data[3072];
    std::size_t size = 0;
    void Put(const char* s) {
        while (*s && size + 1 < sizeof data) data[size++] = *s++;
        data[size] = '\0';
    }
    void Hex(uintptr_t v) {
        char digits[2 + sizeof(uintptr_t) * 2 + 1] = "0x";
        for (int i = static_cast<int>(sizeof(uintptr_t) * 2) - 1; i >= 0; --i) {
            digits[2 + i] = "0123456789abcdef"[v & 0xF];
            v >>= 4;
        }
        digits[sizeof digits - 1] = '\0';
        Put(digits);
    }
    void Decimal(int v) {
        char digits[12];
        int n = 0;
        do digits[n++] = static_cast<char>('0' + v % 10);
        while ((v /= 10) > 0 && n < 11);
        char out[12];
        for (int i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
        out[n] = '\0';
        Put(out);
    }
};

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGFPE:
            return "SIGFPE";
        case SIGBUS:
            return "SIGBUS";
    }
    return "signal";
}

void ReportFatalSignal(int sig) {
    Buffer reason;
    reason.Put("fatal signal ");
    reason.Decimal(sig);
    reason.Put(" (");
    reason.Put(SignalName(sig));
    reason.Put(")");

    void* frames[48];
    const int n = ::backtrace(frames, 48);
    Buffer text;
    text.Put(reason.data);
    text.Put("\n");
    for (int i = 0; i < n; ++i) {
        text.Hex(reinterpret_cast<uintptr_t>(frames[i]));
        text.Put("\n");
    }
    text.Put("\nBinary Image:\n");

    (void)!::write(STDERR_FILENO, "EXCEPTION ", 10);
    (void)!::write(STDERR_FILENO, reason.data, reason.size);
    (void)!::write(STDERR_FILENO, "\n", 1);
    ::backtrace_symbols_fd(frames, n, STDERR_FILENO);
    using OnError = void(const char*, const char*);
    if (auto* onError = reinterpret_cast<OnError*>(LoggerLibrary::Peek(LoggerFunction::onError)))
        onError("UnHandled", text.data);
}

void OnFatalSignal(int sig, siginfo_t* info, void* context) {
    if (!g_fatalReported.exchange(true)) ReportFatalSignal(sig);
    // The previous handling: a handler runs at once (with the fault's own details); the default
    // action comes when the signal, raised again and blocked while this handler runs, is delivered.
    struct sigaction previous = g_previous[sig];
    if (previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
    ::sigaction(sig, &previous, nullptr);
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(sig, info, context);
    } else if (previous.sa_handler != SIG_DFL) {
        previous.sa_handler(sig);
    }
    ::raise(sig);
}

[[noreturn]] void OnTerminate() {
    CrashHandler* collector = g_collector.load();
    if (collector && !g_fatalReported.exchange(true)) {
        try {
            collector->OnUncaughtHandler(std::current_exception(), engine::Log::StackTrace());
        } catch (...) {
        }
    }
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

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
    // Warm up what the fatal-signal handler relies on: the unwinder is loaded and the library's
    // onError is looked up, so the handler neither loads nor looks up anything.
    void* frame[1];
    (void)::backtrace(frame, 1);
    (void)LoggerLibrary::Get(LoggerFunction::onError);

    g_collector = this;
    std::terminate_handler previous = std::set_terminate(OnTerminate);
    if (previous != OnTerminate) g_previousTerminate = previous;
    g_terminateInstalled = true;

    stack_t alt{};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof g_altStack;
    ::sigaltstack(&alt, nullptr);
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals) {
        struct sigaction old {};
        ::sigaction(sig, &action, &old);
        if (!(old.sa_flags & SA_SIGINFO) || old.sa_sigaction != OnFatalSignal) g_previous[sig] = old;
        g_signalInstalled[sig] = true;
    }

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
        if (entry.reason == reason && entry.stack == stack) {
            entry.count += 1;
            return;
        }
    }
    if (crash.size() >= kMaxCrashes) {
        if (droppedCrashes++ == 0)
            engine::Log::Warning("crash collection keeps " + std::to_string(kMaxCrashes) +
                                 " distinct errors; later new ones are only counted");
        return;
    }
    crash.emplace_back(type, reason, stack);
    logger_.onError(type, reason.value_or("") + "\n" + stack.value_or("") + "\nBinary Image:\n");
}

crash_struct CrashHandler::popCrash() {
    std::lock_guard lock(listLock);
    if (popIndex < static_cast<int32_t>(crash.size())) return crash[static_cast<std::size_t>(popIndex++)];
    return {};
}

CrashHandler::~CrashHandler() {
    engine::Log::messageReceived().RemoveOwner(this);
    CrashHandler* self = this;
    if (!g_collector.compare_exchange_strong(self, nullptr)) return;  // a later run's collector is in place
    if (g_terminateInstalled && g_previousTerminate) std::set_terminate(g_previousTerminate);
    g_terminateInstalled = false;
    for (int sig : kFatalSignals) {
        if (g_signalInstalled[sig]) ::sigaction(sig, &g_previous[sig], nullptr);
        g_signalInstalled[sig] = false;
    }
    g_fatalReported = false;
}

}  // namespace splurge::Korvane
