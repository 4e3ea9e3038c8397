#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Excerpt.h"

namespace engine {
namespace {

struct Pending {
    std::string text, trace;
    LogType type;
};

struct LogState {
    std::mutex mutex;
    // Shared so that a writer can take the sink under the lock and call it after releasing it.
    std::shared_ptr<const Log::Sink> sink;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Pending> pending;
    Log::MessageEvent event;
};

LogState& state() {
    static LogState* s = new LogState();  // outlives static destructors of other modules
    return *s;
}

// One line per entry: a line feed or escape byte in a text (an outside text, a stack trace) is
// written as \xHH, so that no entry forges another or reaches the terminal.
void DefaultSink(LogType type, const std::string& text) {
    std::fprintf(stderr, "%s %s\n", LogTypeName(type), Escaped(text).c_str());
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "ERROR";
        case LogType::Assert:
            return "ASSERT";
        case LogType::Warning:
            return "WARNING";
        case LogType::Log:
            return "INFO";
        case LogType::Exception:
            return "EXCEPTION";
    }
    return "INFO";
}

void Log::Info(std::string_view text) {
    Write(LogType::Log, text, {});
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text, {});
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text, StackTrace(1));
}
void Log::Assert(bool condition, std::string_view text) {
    if (!condition) Write(LogType::Assert, text, StackTrace(1));
}
void Log::Exception(std::string_view text) {
    Write(LogType::Exception, text, StackTrace(1));
}
void Log::Exception(std::string_view text, std::string stackTrace) {
    Write(LogType::Exception, text, std::move(stackTrace));
}

void Log::Write(LogType type, std::string_view text, std::string stackTrace) {
    // A line that a sink itself writes goes to stderr, so a logging sink neither recurses nor waits.
    thread_local bool inSink = false;
    LogState& s = state();
    std::string line(text);
    bool main;
    std::shared_ptr<const Sink> sink;
    {
        std::lock_guard lock(s.mutex);
        sink = s.sink;
        main = std::this_thread::get_id() == s.mainThread;
        if (!main) s.pending.push_back({line, stackTrace, type});
    }
    if (sink && *sink && !inSink) {
        inSink = true;
        (*sink)(type, line);
        inSink = false;
    } else {
        DefaultSink(type, line);
    }
    if (main) s.event.Raise(line, stackTrace, type);
}

Log::MessageEvent& Log::messageReceived() {
    return state().event;
}

Log::Sink Log::SetSink(Sink sink) {
    auto next = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    std::lock_guard lock(state().mutex);
    const auto previous = std::exchange(state().sink, std::move(next));
    return previous ? *previous : Sink();
}

void Log::SetMainThread() {
    std::lock_guard lock(state().mutex);
    state().mainThread = std::this_thread::get_id();
}

bool Log::OnMainThread() {
    std::lock_guard lock(state().mutex);
    return std::this_thread::get_id() == state().mainThread;
}

void Log::DeliverPending() {
    std::vector<Pending> pending;
    {
        std::lock_guard lock(state().mutex);
        pending.swap(state().pending);
    }
    for (auto& p : pending) state().event.Raise(p.text, p.trace, p.type);
}

}  // namespace engine
