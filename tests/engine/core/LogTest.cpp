#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

using engine::Log;
using engine::LogType;

TEST(LogTest, ASinkThatLogsNeitherDeadlocksNorRecurses) {
    testsupport::LogCapture outer;  // receives what the inner sink passes on
    std::vector<std::string> seen;
    auto previous = Log::SetSink([&](LogType, const std::string& text) {
        seen.push_back(text);
        Log::Warning("sink saw: " + text);  // from inside a sink: written to stderr, not back here
    });
    Log::Info("first");
    std::thread other([] { Log::Info("from another thread"); });
    other.join();
    Log::SetSink(std::move(previous));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "from another thread"}));
}

TEST(LogTest, MessagesReachTheNotificationOnTheMainThread) {
    testsupport::LogCapture capture;
    Log::SetMainThread();
    Log::DeliverPending();  // lines other tests left for the notification
    std::vector<std::string> raised;
    auto token = Log::messageReceived().Add(
        [&](const std::string& text, const std::string&, LogType) { raised.push_back(text); });
    Log::Error("main");
    std::thread other([] { Log::Error("worker"); });
    other.join();
    EXPECT_EQ(raised, std::vector<std::string>{"main"});
    Log::DeliverPending();
    EXPECT_EQ(raised, (std::vector<std::string>{"main", "worker"}));
    Log::messageReceived().Remove(token);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"main", "worker"}));
}

// A text with line feeds and escape bytes (a downloaded document, a file name) stays one line of
// stderr, so that it can neither forge an entry of its own nor reach the terminal.
TEST(LogTest, EachEntryIsOneLineOfStderrWithItsControlCharactersEscaped) {
    ::testing::internal::CaptureStderr();
    Log::Info("document: {\"a\":1}\nERROR forged\r\x1b[31m 你好");
    Log::Error("two\nlines");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "INFO document: {\"a\":1}\\x0AERROR forged\\x0D\\x1B[31m 你好\n"
              "ERROR two\\x0Alines\n");
}
