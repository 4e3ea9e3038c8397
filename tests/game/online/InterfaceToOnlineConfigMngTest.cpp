/*
 * Runs the module's host against a loopback HTTP server, from the download of the version document
 * to the update panel. Init only starts the request; a later frame delivers the reply, decodes it
 * from GB2312, creates the root and hands the text to the version check. A failed download still
 * creates a root, but without a text. The tests also pin what happens to an earlier root, or to a
 * request still running, when Init is called again.
 */
#include <gtest/gtest.h>

#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/InterfaceToOnlineConfigMng.h"
#include "online/OnlineTestSupport.h"
#include "support/Gb2312Text.h"

namespace splurge::testing {
namespace {

using Reply = testsupport::HttpTestServer::Reply;
using engine::LogType;

class InterfaceToOnlineConfigMngTest : public OnlineFixture {};

TEST_F(InterfaceToOnlineConfigMngTest, AGb2312DocumentWithChineseKeysDecodesExactlyAndIsChecked) {
    // 1.0.5 lies between the document's minimum 1.0.0 and its latest 1.1.0, so an update is on
    // offer and the panel opens.
    engine->application().SetVersion("1.0.5");
    const std::string document = VersionDocument("1.1.0", "1.0.0");
    server.Route("/config", Reply(200, testsupport::ToGb2312(document)));
    host->onlineConfigURL = server.url("/config");
    host->Init("Desktop", "cn");
    EXPECT_EQ(root(), nullptr) << "the download ends in a later frame";
    Frames(1);
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(root(), host->onlineConfigManager());
    EXPECT_EQ(root()->LocalPlatformId(), "Desktop");
    EXPECT_EQ(root()->LocalLanguageId(), "cn");
    EXPECT_EQ(root()->checkVer->OnlineVersionData(), document);
    EXPECT_EQ(*root()->checkVer->OnlineVersionInfos().latestVersionDict.Find("Desktop"), "1.1.0");
    auto* panel = Top<OnlineConfigMng::CheckVersionUpdatePanel>();
    ASSERT_NE(panel, nullptr) << "the downloaded text goes to the version check";
    // Only notes newer than the running version appear: 1.0.0 and 1.0.5 are dropped, while 1.1.0,
    // 1.0.6 and 1.0.10 stay. They keep the order of the document and are not sorted by version.
    EXPECT_EQ(panel->txt_UpdateText->text(), "新的关卡\n更快的钞票\n十");
    EXPECT_EQ(log.Errors(), 0) << ::testing::PrintToString(log.Texts());
}

TEST_F(InterfaceToOnlineConfigMngTest, AFailedDownloadIsLoggedAndTheModuleStartsWithoutAText) {
    // These limits are the client's defaults, so they have to be in place before a request starts.
    // The delayed reply outlasts the timeout, and the body of 5000 bytes exceeds the cap of 4096.
    engine->net().defaultOptions().timeout = 0.3;
    engine->net().defaultOptions().maxBodyBytes = 4096;
    server.Route("/slow", Reply(200, "{}").Delay(3000));
    server.Route("/huge", Reply(200, std::string(5000, ' ')));
    // This body is sent as the source file's own bytes, without ToGb2312, so the transfer succeeds
    // and the decoding fails.
    server.Route("/utf8", Reply(200, "{\"最新版本\": {}}"));
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testsupport::HttpTestServer::UnusedPort()) + "/";
    struct Case {
        std::string url, error;
    };
    const Case cases[] = {
        {server.url("/missing"), "HTTP/1.1 404 Not Found"},
        {refused, "Couldn't connect"},
        {server.url("/slow"), "timed out"},
        {server.url("/huge"), "the response body is larger than 4096 bytes"},
        {server.url("/utf8"), "not GB2312 text"},
        {"ftp://127.0.0.1/config", "only http and https addresses are fetched"},
    };
    // The log is emptied before each start because the error count below must cover this address
    // alone. A single frame is enough even for the slow reply, since the fixture makes frames wait
    // for their requests.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        log.Clear();
        StartModule(c.url);
        ASSERT_NE(root(), nullptr);
        EXPECT_EQ(root()->checkVer->OnlineVersionData(), "") << "no text reaches the version check";
        EXPECT_TRUE(stack().empty());
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, "online config " + c.url + ": "))
            << ::testing::PrintToString(log.Texts());
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << ::testing::PrintToString(log.Texts());
    }
}

TEST_F(InterfaceToOnlineConfigMngTest, EachDownloadStartsOneRootAndReplacesTheOldOneWithItsPanels) {
    engine->application().SetVersion("1.0.5");
    const std::string document = VersionDocument("1.1.0", "1.0.0");
    server.Route("/config", Reply(200, testsupport::ToGb2312(document)));
    StartModule(server.url("/config"));
    OnlineConfigMng::OnlineConfigManager* first = root();
    // Handles are used because they turn false once their object is destroyed; plain pointers to
    // the old canvas and panel would dangle after the second start.
    engine::Handle<engine::Canvas> firstCanvas = first->onlineConfigCanvas;
    ASSERT_TRUE(firstCanvas);
    engine::Handle<OnlineConfigMng::OnlineConfigPanelBase> firstPanel = stack().back();

    log.Clear();
    StartModule(server.url("/config"));
    Frames(1);
    ASSERT_NE(root(), nullptr);
    EXPECT_FALSE(firstCanvas) << "the old root's canvas went with it";
    EXPECT_FALSE(firstPanel);
    EXPECT_EQ(stack().size(), 1u) << "one update panel, on the new root";
    EXPECT_EQ(root()->checkVer->OnlineVersionData(), document);
    EXPECT_EQ(server.hits("/config"), 2);
    // A downloaded document is outside text: it never reaches the log.
    EXPECT_FALSE(log.Contains(LogType::Log, "最新版本")) << ::testing::PrintToString(log.Texts());
}

TEST_F(InterfaceToOnlineConfigMngTest, ASecondInitDropsTheDownloadStillRunning) {
    engine->application().SetVersion("1.0.5");
    server.Route("/config", Reply(200, testsupport::ToGb2312(VersionDocument("1.1.0", "1.0.0"))));
    host->onlineConfigURL = server.url("/config");
    // A root in a language the document has no notes for would report it.
    host->Init("Desktop", "jp");
    // No frame runs between the two calls, so the first request is still pending here.
    host->Init("Desktop", "en");
    // The second frame leaves room for a late reply to the first request to show itself as another
    // panel or a logged error.
    Frames(2);
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(root()->LocalLanguageId(), "en");
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_EQ(log.Errors(), 0) << "the first download started no root: "
                               << ::testing::PrintToString(log.Texts());
}

}  // namespace
}  // namespace splurge::testing
