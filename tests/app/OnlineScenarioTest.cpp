/*
 * Plays scripts against the game in a process of its own, while an HTTP server inside the test
 * hands it a document about updates. A fixture test first calls Serve, because the route has to
 * exist before the game asks for it, then Play, which starts the game and waits for its end. What
 * the test judges is the exit status, the two output streams and the server's hit count. The last
 * test starts no process and only checks which addresses ParseCommandLine accepts.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/CommandLine.h"
#include "support/Gb2312Text.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

using Reply = testsupport::HttpTestServer::Reply;

// The runner's online scenarios: the game started headless with --online-config on a document
// served by a server on the loopback address, playing a script of tests/scenarios/online.
class OnlineScenarioTest : public ::testing::Test {
protected:
    struct Run {
        // Stays -1 when the process never started, so a check for status 0 fails in that case too.
        int status = -1;
        std::string out, err;
    };

    void SetUp() override { ::setenv("no_proxy", "127.0.0.1", 1); }

    // A document offering version 999.0.0 above `minimum`, in GB2312 as the server sends it.
    void Serve(const std::string& minimum) {
        // Only the minimum version varies: with 0.0.0 the update can be dismissed, while with
        // 999.0.0, equal to the newest version, it is compulsory.
        std::string document =
            R"({"最新版本": {"Desktop": "999.0.0"}, "最小版本": {"Desktop": ")" + minimum +
            R"("}, "更新内容": {"cn": {"0.0.1": "旧的", "998.0.0": "新的关卡", "999.0.0": "更快的钞票"}},
  "更新路径": {"Desktop": "https://example.com/splurge"}, "自定义参数": {}})";
        server.Route("/config", Reply(200, testsupport::ToGb2312(document)));
    }

    Run Play(const std::string& script) {
        const std::string path = std::string(SPLURGE_SCENARIO_DIR) + "/online/" + script;
        testing::GameProcess game(dir.path(), "run",
                                  {"--headless", "--data-dir", dir.str() + "/data", "--clock", "1767225600",
                                   "--online-config", server.url("/config"), "--script", path});
        Run run;
        run.status = game.started() ? game.Wait() : -1;
        run.out = game.out();
        run.err = game.err();
        return run;
    }

    testsupport::TempDir dir{"splurge-online-scenario"};
    testsupport::HttpTestServer server;
};

TEST_F(OnlineScenarioTest, AnOptionalUpdateIsDismissedWithItsButton) {
    Serve("0.0.0");
    Run run = Play("optional_update.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    // Shows that the document was really fetched, without which the check below for a missing line
    // would prove little.
    EXPECT_EQ(server.hits("/config"), 1);
    EXPECT_EQ(run.err.find("open address"), std::string::npos) << "not updating opens nothing";
}

TEST_F(OnlineScenarioTest, ACompulsoryUpdateKeepsItsPanelAndOpensThePage) {
    Serve("999.0.0");
    Run run = Play("compulsory_update.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"btn_Update\""), std::string::npos) << run.out;
    // Searched without quotes, unlike the name above, so a longer name that starts this way would
    // fail the test too.
    EXPECT_EQ(run.out.find("btn_DontUpdate"), std::string::npos) << "no way to dismiss it: " << run.out;
    EXPECT_NE(run.err.find("INFO open address https://example.com/splurge\n"), std::string::npos) << run.err;
}

TEST(OnlineCommandLineTest, TheOnlineAddressMustBeHttpOrHttps) {
    auto good = ParseCommandLine({"--headless", "--online-config", "http://127.0.0.1:8080/config"});
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->onlineConfig, "http://127.0.0.1:8080/config");
    EXPECT_FALSE(ParseCommandLine({"--headless"})->onlineConfig);
    // One case has a scheme that is refused and the other has no value at all; both must give the
    // same message.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--online-config", "file:///etc/passwd"},
                                         std::vector<std::string>{"--online-config"}}) {
        auto r = ParseCommandLine(bad);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), "--online-config wants an http or https address");
    }
}

}  // namespace
}  // namespace splurge
