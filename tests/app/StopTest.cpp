#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "GameProcess.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

using Reply = testsupport::HttpTestServer::Reply;

// Headless frames wait for the requests started before them; a stop asked for while a server
// stalls a request cancels it, so the run ends at once and cleanly instead of at the request's
// time-out.
TEST(StopTest, ASignalEndsAHeadlessRunWhoseFrameWaitsForAStalledRequest) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    testsupport::HttpTestServer server;
    server.Route("/config", Reply(200, "{}").Delay(120000));
    testsupport::TempDir work("splurge-stop");
    const auto script = work.path() / "long.txt";
    std::ofstream(script) << "wait 86400\n";
    GameProcess game(work.path(), "game",
                     {"--headless", "--data-dir", (work.path() / "data").string(), "--clock", "1767225600",
                      "--online-config", server.url("/config"), "--script", script.string()});
    ASSERT_TRUE(game.started());
    // The download starts after the splash; a safety net, not a measure of speed.
    for (int i = 0; i < 30000 && server.hits("/config") == 0 && !game.Ended(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(server.hits("/config"), 1) << game.err();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.err();
    EXPECT_NE(
        game.err().find("ERROR online config " + server.url("/config") + ": the request was cancelled\n"),
        std::string::npos)
        << game.err();
}

}  // namespace
}  // namespace splurge::testing
