/*
 * Checks which calls reach the analytics library, in which order and with which arguments. The
 * library writes each call as a JSON line into the fixture's directory; a test calls the manager
 * or its logger, then compares whole lines or just the function names. Init divides the guarded
 * reports into those dropped and those written.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/services/AppLogger.h"
#include "game/services/StatisticalSdkManager.h"
#include "services/ServicesTestSupport.h"

namespace splurge {
namespace {

using Korvane::AppLogger;
using Strings = std::vector<std::string>;

class StatisticalSdkManagerTest : public testing::ServicesFixture {};

TEST(StatisticalSdkManagerNames, PartsAreJoinedWithSlashes) {
    struct Case {
        Strings parts;
        const char* name;
    };
    // Parts are joined as they are: an empty one leaves two slashes in a row, and a slash inside a
    // part is kept.
    const Case cases[] = {{{"x"}, "x"},
                          {{"广告", "视频"}, "广告/视频"},
                          {{"error2", "trace text"}, "error2/trace text"},
                          {{"a", "", "b"}, "a//b"},
                          {{"a", "b/"}, "a/b/"}};
    for (const Case& c : cases) EXPECT_EQ(StatisticalSdkManager::JoinEventName(c.parts), c.name);
}

TEST_F(StatisticalSdkManagerTest, GuardedReportsBeforeInitAreDroppedButTheBalancePasses) {
    analytics.OnEvent({"广告", "视频"});
    analytics.OnUse("gem", 1);
    analytics.StartLevel("1");
    analytics.EndLevel("1", false);
    analytics.FailLevel("1");
    analytics.OnBalance("coins", "gold", 5);
    EXPECT_EQ(Lines(), Strings{R"({"fn":"logger_onBalance","args":["coins","gold",5,"@last"]})"});

    analytics.Init("");
    analytics.OnEvent({"广告", "视频"});
    // The list holds one logger_onEvent, the one sent after Init, so the reports dropped earlier
    // were not queued and sent late.
    EXPECT_EQ(Functions(),
              (Strings{"logger_onBalance", "java:init", "logger_onStart", "logger_enableOnlineConfig",
                       "logger_enableCrashReport", "logger_onEvent"}));
    EXPECT_EQ(Lines().back(), R"({"fn":"logger_onEvent","args":["广告/视频","@last"]})");
    EXPECT_EQ(Lines()[1],
              std::string(R"({"fn":"java:init","args":[")") + analytics.androidAppId + R"(",""]})")
        << "no channel";
    EXPECT_EQ(analytics.androidAppId.size(), 32u);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StatisticalSdkManagerTest, EndLevelReportsAFailureBeforeTheLevelsEnd) {
    analytics.Init("");
    // Init writes lines of its own; only those after this count belong to the two levels.
    const std::size_t before = Lines().size();
    analytics.EndLevel("won", true);
    analytics.EndLevel("lost", false);
    const Strings lines = Lines();
    Strings after(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
    EXPECT_EQ(after, (Strings{R"({"fn":"logger_onSubEnd","args":["won"]})",
                              R"({"fn":"logger_onPassFail","args":[false]})",
                              R"({"fn":"logger_onSubEnd","args":["lost"]})"}));
}

TEST_F(StatisticalSdkManagerTest, ASecondInitIsRefusedWithOneLineAndChangesNothing) {
    // Calling the logger directly skips the two enable calls that the manager's Init adds.
    logger.init("0123456789abcdef0123456789abcdef", "Tap");
    logger.init("0123456789abcdef0123456789abcdef", "Tap");
    EXPECT_EQ(Functions(), (Strings{"java:init", "logger_onStart"}));
    // The first init leaves one root object in the scene, and the refused one must not add
    // another.
    int lifecycleObjects = 0;
    for (engine::GameObject* root : engine->scene().roots())
        lifecycleObjects += root->name() == "AppLoggerBehaviour";
    EXPECT_EQ(lifecycleObjects, 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "AppLogger.init不可以被多次调用，请检查代码"), 1);
}

TEST_F(StatisticalSdkManagerTest, PauseResumeAndQuitAreLifeCycleReports) {
    logger.init("0123456789abcdef0123456789abcdef", "Tap");
    // It leaves no line: the second logger_onStart below follows logger_onEnd and belongs to the
    // real resume.
    engine->NotifyApplicationPause(false);  // a resume without a pause
    engine->NotifyApplicationPause(true);
    engine->NotifyApplicationPause(false);
    engine->Shutdown();
    EXPECT_EQ(Functions(),
              (Strings{"java:init", "logger_onStart", "logger_onEnd", "logger_onStart", "logger_onExit"}));
}

}  // namespace
}  // namespace splurge
