#pragma once

#include <atomic>

namespace splurge::Korvane {

// The fatal signals SIGSEGV, SIGABRT, SIGFPE and SIGBUS of any thread, each reported with its
// stack through the analytics library's onError unless `reported` was already set (the first
// fatal error sets it), then handled as they were before.
void InstallFatalSignals(std::atomic<bool>& reported);
// Their previous handling back.
void RemoveFatalSignals();

}  // namespace splurge::Korvane
