/*
 * Turns a fatal signal into a dump on stderr and an "UnHandled" error for the logger library, then
 * passes the signal on to whatever handled it before. Installing saves the earlier handling per
 * signal, the handler and the removal restore it. The caller owns the reported flag, which must
 * outlive the installed handlers, since the handler reads it through a bare pointer.
 */
#include "game/services/FatalSignals.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include "game/services/LoggerLibrary.h"

namespace splurge::Korvane {
namespace {

std::atomic<bool>* g_reported = nullptr;
constexpr std::array<int, 4> kFatalSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS};

// Indexed by signal number, so the handler finds its entry without a search.
struct sigaction g_previous[NSIG];
bool g_signalInstalled[NSIG] = {};
// Room to run the handler when the main thread's stack has overflowed.
alignas(16) char g_altStack[64 * 1024];

// Small appenders over a fixed buffer, safe in a signal handler.
struct Buffer {
    char data[3072];
    std::size_t size = 0;
    // Text that doesn't fit is cut; one byte is kept back for the terminator.
    void Put(const char* s) {
        while (*s && size + 1 < sizeof data) data[size++] = *s++;
        data[size] = '\0';
    }
    void Hex(uintptr_t v) {
        // The width is fixed: with 8-byte pointers, 0x1f becomes 0x and sixteen digits, ending in
        // 001f. With its newline a frame takes 19 characters, so 48 frames need 912 of the 3072.
        char digits[2 + sizeof(uintptr_t) * 2 + 1] = "0x";
        for (int i = static_cast<int>(sizeof(uintptr_t) * 2) - 1; i >= 0; --i) {
            digits[2 + i] = "0123456789abcdef"[v & 0xF];
            v >>= 4;
        }
        digits[sizeof digits - 1] = '\0';
        Put(digits);
    }
    // Digits come out last first and are then reversed: 10 yields '0', '1' and is put as "10". v
    // must not be negative.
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
    // Called after the writes to stderr, so a crash inside the library still leaves the dump
    // there.
    if (auto* onError = reinterpret_cast<OnError*>(LoggerLibrary::Peek(LoggerFunction::onError)))
        onError("UnHandled", text.data);
}

void OnFatalSignal(int sig, siginfo_t* info, void* context) {
    // Only the first to set the flag reports; a later fault, also one on another thread, goes
    // straight to the previous handling.
    if (!g_reported->exchange(true)) ReportFatalSignal(sig);
    // The previous handling: a handler runs at once (with the fault's own details); the default
    // action comes when the signal, raised again and blocked while this handler runs, is delivered.
    struct sigaction previous = g_previous[sig];
    // Were the signal ignored, raising it again would do nothing and the program would return to
    // the faulting instruction.
    if (previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
    ::sigaction(sig, &previous, nullptr);
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(sig, info, context);
    } else if (previous.sa_handler != SIG_DFL) {
        previous.sa_handler(sig);
    }
    ::raise(sig);
}

}  // namespace

void InstallFatalSignals(std::atomic<bool>& reported) {
    g_reported = &reported;
    // The unwinder is loaded now, so that the handler loads nothing.
    void* frame[1];
    (void)::backtrace(frame, 1);
    stack_t alt{};
    // An alternate stack belongs to the calling thread alone, so this has to run on the thread
    // whose overflow is to be caught.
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
        // On a repeated install the old handler is this one; saving it would make the handler
        // forward to itself.
        if (!(old.sa_flags & SA_SIGINFO) || old.sa_sigaction != OnFatalSignal) g_previous[sig] = old;
        g_signalInstalled[sig] = true;
    }
}

void RemoveFatalSignals() {
    for (int sig : kFatalSignals) {
        if (g_signalInstalled[sig]) ::sigaction(sig, &g_previous[sig], nullptr);
        g_signalInstalled[sig] = false;
    }
}

}  // namespace splurge::Korvane
