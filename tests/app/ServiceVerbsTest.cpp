/*
 * Checks the script verbs that look at analytics, advertisements, the application's state and the
 * log. The first two tests work inside the test process: one on the short text form of an
 * analytics line, the other on a runner put together by hand so that memory can be measured while
 * it logs. The fixture's tests go through RunHeadlessGame instead and judge the exit status and
 * the error text it returns.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "HeadlessGame.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/context/GameContext.h"
#include "sdk/desktop/DesktopServices.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

TEST(ServiceVerbs, AnalyticsLinesAreComparedInTheirShortForm) {
    struct Case {
        const char* line;
        const char* form;
    };
    // Strings lose their quotes while numbers, true and null keep their JSON spelling. Text that
    // cannot be parsed comes back inside a message rather than as an empty form.
    const Case cases[] = {
        {R"({"fn":"logger_onStart","args":[]})", "logger_onStart()"},
        {R"({"fn":"logger_onEvent","args":["广告/banner","@last"]})", "logger_onEvent(广告/banner,@last)"},
        {R"({"fn":"logger_onBuy","args":["s","i",3,1.5,null]})", "logger_onBuy(s,i,3,1.5,null)"},
        {R"({"fn":"logger_setOnline","args":[true]})", "logger_setOnline(true)"},
        {"broken", "not an analytics line: broken"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsLineForm(c.line), c.form);
}

// A long run logs millions of lines: the log verbs count the lines with the texts the script asks
// about, from the start, without keeping the lines.
TEST(ServiceVerbs, TheLogIsCountedNotKept) {
    testsupport::TempDir dir{"splurge-service-verbs-log"};
    // Starts without an engine, so that the script can be checked first; Attach supplies the
    // engine later.
    ScenarioRunner runner(60);
    ServiceVerbs verbs;
    verbs.AddTo(runner);
    auto script = TokenizeScript(
        "log count 20000 \"soak line\"\nlog count 10000 \"soak line 1\"\nlog has soak\nlog lacks absent\n"
        "log count 0 absent\n");
    ASSERT_TRUE(script) << script.error();
    // Has to come before the logging: the lines are written before Run, so the texts to count must
    // be known by then.
    ASSERT_EQ(runner.Check(*script, "script.txt"), 0);
    engine::EngineConfig config;
    config.dataDir = (dir.path() / "data").string();
    config.clock = engine::Engine::FollowingClock(1767225600);
    GameContext context(ChannelConfig{}, "");
    engine::Engine engine(std::move(config));
    sdk::DesktopServices services(engine, {});
    verbs.Attach(engine, services, context);
    runner.Attach(engine);

    const std::string padding(200, '.');
    ::testing::internal::CaptureStderr();
    // Counts the bytes in allocated heap blocks. Keeping 20,000 lines of 211 characters would take
    // over 4 MB, far above the 64 KB allowed.
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 20000; ++i) engine::Log::Info("soak line " + std::to_string(i % 2) + padding);
    const std::size_t after = mallinfo2().uordblks;
    ::testing::internal::GetCapturedStderr();
    EXPECT_LT(after, before + 64 * 1024) << "the 20,000 lines of 200 bytes took " << after - before;

    ::testing::internal::CaptureStderr();
    const int status = runner.Run(*script, "script.txt");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << err;
    ::testing::internal::CaptureStderr();
    // One below the true count must fail, which shows that the comparison is exact. The text is
    // one the first script already asked about, so its count goes back to the first line.
    EXPECT_EQ(runner.Run(TokenizeScript("log count 19999 \"soak line\"\n").value(), "script.txt"), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("the log has 20000 lines with 'soak line'"),
              std::string::npos);
}

class ServiceVerbsRun : public ::testing::Test {
protected:
    // Script and data directory keep their paths within a test, so a second call replaces the
    // script but starts on the data the first one left.
    int Run(const std::string& script) {
        std::ofstream(dir.path() / "script.txt") << script;
        HeadlessOutcome outcome = RunHeadlessGame(dir.path() / "data", dir.path() / "script.txt");
        err = std::move(outcome.err);
        return outcome.status;
    }
    testsupport::TempDir dir{"splurge-service-verbs"};
    std::string err;
};

TEST_F(ServiceVerbsRun, BadArgumentsStopTheScriptBeforeItRuns) {
    EXPECT_EQ(Run("frames 1\nad sometimes\n"), 2);
    EXPECT_NE(err.find("script.txt:2: ad wants reward, fail, notready, noclose or play, got 'sometimes'"),
              std::string::npos)
        << err;
    EXPECT_EQ(Run("app sleep\n"), 2);
    EXPECT_EQ(Run("log count many x\n"), 2);
}

TEST_F(ServiceVerbsRun, FailedChecksOfAnalyticsAndTheLogExitWithOne) {
    EXPECT_EQ(Run("frames 1\nanalytics logger_onStart\n"), 1);
    // The message names the line actually found, since the first line of the analytics file is not
    // the expected event.
    EXPECT_NE(err.find("analytics.jsonl line 1 is java:init("), std::string::npos) << err;
    EXPECT_EQ(Run("frames 1\nlog has 初始化完成\nlog lacks 初始化完成\n"), 1);
    EXPECT_NE(err.find("script.txt:3: the log has 1 lines with '初始化完成'"), std::string::npos) << err;
}

}  // namespace
}  // namespace splurge
