#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);  // "ERROR", "ASSERT", "WARNING", "INFO", "EXCEPTION"

// The engine log. Lines go to the sink at once, from any thread. The log-message notification is
// raised on the main thread: at once for main-thread lines, at the start of the next frame for lines
// written by other threads. Errors, assertions and exceptions carry the stack trace of the writer.
class Log {
public:
    using Sink = std::function<void(LogType, const std::string& text)>;
    using MessageEvent = Event<const std::string& /*text*/, const std::string& /*stackTrace*/, LogType>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Assert(bool condition, std::string_view text);
    static void Exception(std::string_view text);
    static void Exception(std::string_view text, std::string stackTrace);
    static void Write(LogType type, std::string_view text, std::string stackTrace);

    static MessageEvent& messageReceived();

    // Where lines go; the default writes one "LEVEL text" line an entry to stderr, with control
    // characters and bytes that are not UTF-8 as \xHH. Returns the previous sink.
    // Sinks are called outside the log's lock; a line written from inside a sink goes to stderr.
    static Sink SetSink(Sink sink);
    // The calling thread becomes the main thread (the engine does this when it starts).
    static void SetMainThread();
    static bool OnMainThread();
    // Raises the notifications of lines written by other threads since the last call.
    static void DeliverPending();

    // Backtrace of the calling thread, one frame a line, innermost first; `skip` frames of the
    // caller are left out.
    static std::string StackTrace(int skip = 0);
};

}  // namespace engine
