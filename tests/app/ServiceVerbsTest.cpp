#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ServiceVerbs.h"
#include "game/flow/ProcessState.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

TEST(ServiceVerbs, AnalyticsLinesAreComparedInTheirShortForm) {
    struct Case {
        const char* line;
        const char* form;
    };
    const Case cases[] = {
        {R"({"fn":"logger_onStart","args":[]})", "logger_onStart()"},
        {R"({"fn":"logger_onEvent","args":["广告/banner","@last"]})", "logger_onEvent(广告/banner,@last)"},
        {R"({"fn":"logger_onBuy","args":["s","i",3,1.5,null]})", "logger_onBuy(s,i,3,1.5,null)"},
        {R"({"fn":"logger_setOnline","args":[true]})", "logger_setOnline(true)"},
        {"broken", "not an analytics line: broken"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsLineForm(c.line), c.form);
}

class ServiceVerbsRun : public ::testing::Test {
protected:
    int Run(const std::string& script) {
        ResetProcessState();
        std::ofstream(dir.path() / "script.txt") << script;
        auto cl = ParseCommandLine({"--headless", "--data-dir", (dir.path() / "data").string(), "--clock",
                                    "1767225600", "--script", (dir.path() / "script.txt").string()});
        EXPECT_TRUE(cl) << cl.error();
        ::testing::internal::CaptureStderr();
        int status = RunHeadless(*cl);
        err = ::testing::internal::GetCapturedStderr();
        return status;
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
    EXPECT_NE(err.find("analytics.jsonl line 1 is java:init("), std::string::npos) << err;
    EXPECT_EQ(Run("frames 1\nlog has 初始化完成\nlog lacks 初始化完成\n"), 1);
    EXPECT_NE(err.find("script.txt:3: the log has 1 lines with '初始化完成'"), std::string::npos) << err;
}

}  // namespace
}  // namespace splurge
