/*
 * Covers the promotion of other apps, from reading the catalogue file to the floating card, the
 * list and the title button. A root reads the catalogue from the assets directory when it starts,
 * so each test writes the file first and starts the root afterwards. The panels leave out this app
 * itself and choose texts by language and addresses by platform. Icons arrive from the loopback
 * server in a later frame and are kept on disk, from where the next panel can show them at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/online/MultiAPPRecommend.h"
#include "game/online/MultiAppRecommend_FloatingPanel.h"
#include "game/online/MultiAppRecommend_ListPanel.h"
#include "game/online/panels/OnlinePanelTemplates.h"
#include "online/OnlineTestSupport.h"

namespace splurge::testing {
namespace {

using engine::LogType;
using OnlineConfigMng::MultiAppRecommend_FloatingPanel;
using OnlineConfigMng::MultiAppRecommend_ListPanel;
using Reply = testsupport::HttpTestServer::Reply;

// This app and two others; the first other app lists its languages English first.
std::string Catalogue(const std::string& iconBase) {
    // Each entry exercises one rule. "Splurge" stands second, so leaving out the own app cannot be
    // mistaken for skipping the first entry. "Paper Run" has a number as its intro and no English
    // texts, and "Tap Only" has no address for "Desktop", the platform these tests start with.
    // `iconBase` must not end in a slash, because the pieces after it begin with one.
    return R"({"GameSelf": "Splurge", "AllGames": {
  "Desk Zen": {"多语言信息": {"en": {"appName": "Desk Zen", "appIntro": "Calm."},
                             "cn": {"appName": "桌面禅", "appIntro": "安静。"}},
               "应用图标地址": ")" +
           iconBase + R"(/zen.png",
               "下载地址": {"Desktop": "https://example.com/zen", "Tap": "https://www.taptap.cn/zen"}},
  "Splurge": {"多语言信息": {"cn": {"appName": "Splurge"}}, "应用图标地址": "", "下载地址": {"Desktop": "https://example.com/"}},
  "Paper Run": {"多语言信息": {"cn": {"appName": "纸跑", "appIntro": 2}},
                "应用图标地址": ")" +
           iconBase + R"(/run.png",
                "下载地址": {"Desktop": "https://example.com/run"}},
  "Tap Only": {"多语言信息": {}, "应用图标地址": "", "下载地址": {"Tap": "https://www.taptap.cn/only"}}}})";
}

class MultiAPPRecommendTest : public OnlineFixture {
protected:
    // The base SetUp has to run first: it writes an empty catalogue of its own, which would
    // otherwise replace this one. The two icons differ in width, 4 and 2 pixels, so that a test
    // can tell which one it got.
    void SetUp() override {
        OnlineFixture::SetUp();
        WriteCatalogue(Catalogue("http://127.0.0.1:" + std::to_string(server.port())));
        server.Route("/zen.png", Reply(200, Png(4, 4)));
        server.Route("/run.png", Reply(200, Png(2, 2)));
    }
};

TEST_F(MultiAPPRecommendTest, TheCatalogueIsReadInDocumentOrder) {
    StartRoot();
    const auto& info = root()->recommendApp->MultiAppInfos();
    EXPECT_EQ(info.gameSelf, "Splurge");
    std::vector<std::string> names;
    for (const auto& [name, app] : info.appInfoDict) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Desk Zen", "Splurge", "Paper Run", "Tap Only"}));
    const auto& zen = *info.appInfoDict.Find("Desk Zen");
    // The document lists "en" before "cn", so a dictionary sorted by key would fail here. The
    // order matters because the first language is the fallback when the player's own is absent.
    EXPECT_EQ(zen.languageIntroDict.begin()->first, "en");
    EXPECT_EQ(*zen.languageIntroDict.Find("cn")->Find("appName"), "桌面禅");
    EXPECT_EQ(zen.downloadURLDict.begin()->first, "Desktop");
    EXPECT_EQ(*zen.downloadURLDict.Find("Tap"), "https://www.taptap.cn/zen");
    EXPECT_EQ(zen.appIconURL, server.url("/zen.png"));
    // The document holds the number 2 here; it is read as text instead of being refused.
    EXPECT_EQ(*info.appInfoDict.Find("Paper Run")->languageIntroDict.Find("cn")->Find("appIntro"), "2");
    EXPECT_EQ(log.Errors(), 0) << ::testing::PrintToString(log.Texts());
}

TEST_F(MultiAPPRecommendTest, ABadCatalogueLogsOneLineAndLeavesTheCatalogueEmpty) {
    struct Case {
        std::string catalogue, error;
    };
    // The cases go from text that does not parse, through a missing member at the top and one deep
    // inside, to a member of the wrong type. Messages give the full path, such as AllGames.X, so
    // that a bad entry can be found in a long catalogue.
    const Case cases[] = {
        {"{\"GameSelf\": ", "app catalogue: not JSON"},
        {R"({"AllGames": {}})", "app catalogue: no member \"GameSelf\""},
        {R"({"GameSelf": "Splurge", "AllGames": {"X": {"多语言信息": {}, "应用图标地址": ""}}})",
         "app catalogue: no member \"AllGames.X.下载地址\""},
        {R"({"GameSelf": "Splurge", "AllGames": {"X": []}})",
         "app catalogue: \"AllGames.X\" must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The file must be replaced before StartRoot, which also removes the canvas of the
        // previous case's root.
        WriteCatalogue(c.catalogue);
        log.Clear();
        StartRoot();
        EXPECT_TRUE(root()->recommendApp->MultiAppInfos().appInfoDict.empty());
        EXPECT_EQ(log.Texts(LogType::Error).size(), 1u) << ::testing::PrintToString(log.Texts());
        EXPECT_TRUE(log.Has(LogType::Error, c.error)) << ::testing::PrintToString(log.Texts());
    }
}

TEST_F(MultiAPPRecommendTest, TheFloatingCardShowsTheFirstOtherAppInThePlayersLanguage) {
    StartRoot("cn");
    root()->recommendApp->OpenAppRecommend_FloatingPanel();
    // The card is held by a handle because it is closed further down, and the handle then has to
    // read as empty.
    engine::Handle<MultiAppRecommend_FloatingPanel> card = Top<MultiAppRecommend_FloatingPanel>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->txt_AppName->text(), "桌面禅");
    EXPECT_EQ(card->txt_AppIntro->text(), "安静。");
    EXPECT_TRUE(card->btn_MoreApps->gameObject().activeSelf()) << "two apps to promote";
    EXPECT_EQ(card->img_AppIcon->picture(), nullptr) << "the icon is still on its way";
    // This frame waits for the icon request, so the picture is set and its file is written when it
    // returns.
    Frames(1);
    ASSERT_NE(card->img_AppIcon->picture(), nullptr);
    EXPECT_EQ(card->img_AppIcon->picture()->width(), 4);
    EXPECT_TRUE(std::filesystem::exists(IconFile("Desk Zen")));

    card->gameObject().transform().Find("btn_GetApp")->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/zen"});
    card->btn_Close->Press();
    // Pressing close does not yet destroy the card; the handle is checked after a frame has run.
    Frames(1);
    EXPECT_FALSE(card);
    EXPECT_TRUE(stack().empty());

    // The icon saved before is shown at once, without another download.
    root()->recommendApp->OpenAppRecommend_FloatingPanel();
    // No frame has run since the card was opened again, so this picture can only come from the
    // saved file.
    EXPECT_NE(Top<MultiAppRecommend_FloatingPanel>()->img_AppIcon->picture(), nullptr);
    EXPECT_EQ(server.hits("/zen.png"), 1);
}

// A large icon is kept at 256 pixels on its longer side, its shape and colour kept.
TEST_F(MultiAPPRecommendTest, ALargeIconIsRescaledToTheSizeItShowsAt) {
    // Replaces the small icon routed in SetUp. The longer side shrinks from 1024 to 256, a factor
    // of 4, so the height goes from 512 to 128.
    server.Route("/zen.png", Reply(200, Png(1024, 512)));
    StartRoot("cn");
    root()->recommendApp->OpenAppRecommend_FloatingPanel();
    engine::Handle<MultiAppRecommend_FloatingPanel> card = Top<MultiAppRecommend_FloatingPanel>();
    ASSERT_TRUE(card);
    Frames(1);
    const auto& icon = card->img_AppIcon->picture();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 256);
    EXPECT_EQ(icon->height(), 128);
    // Png sets all four channels to 0x80, so colour and alpha must both still be 0x80 after the
    // rescale. Colour multiplied by alpha and not divided again would come out near 0x40.
    EXPECT_EQ(icon->pixels()[0], 0x80);
    EXPECT_EQ(icon->pixels()[3], 0x80);
}

TEST_F(MultiAPPRecommendTest, TheListShowsEveryOtherAppForThisPlatformInACarousel) {
    StartRoot("en");
    root()->recommendApp->OpenAppRecommend_FloatingPanel();
    Top<MultiAppRecommend_FloatingPanel>()->OnClickMoreApps();
    auto* list = Top<MultiAppRecommend_ListPanel>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(stack().size(), 2u);
    // Four apps are in the catalogue; without this app and the one that has no address for
    // "Desktop", two remain.
    EXPECT_EQ(list->carousel->totalItemNum, 2);
    std::vector<std::string> items;
    // The items are reached through the parent of the item model. The loop relies on each child
    // there carrying a RecommendAppItem.
    engine::Transform* content = list->itemModel->transform().parent();
    for (int i = 0; i < content->childCount(); ++i) {
        auto* item = content->GetChild(i).gameObject().GetComponent<OnlineConfigMng::RecommendAppItem>();
        items.push_back(item->gameObject().name() + ":" + item->txt_AppName->text() + ":" + item->appURL);
    }
    // "Paper Run" has no English texts: its first language is shown. "Tap Only" has no address here.
    EXPECT_EQ(items, (std::vector<std::string>{"AppItem0:Desk Zen:https://example.com/zen",
                                               "AppItem1:纸跑:https://example.com/run"}));
    content->GetChild(1).gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/run"});
    // The icons are fetched while the list is already open. A width of 2 shows that the second
    // item got its own picture and not the first item's.
    Frames(1);
    auto* second = content->GetChild(1).gameObject().GetComponent<OnlineConfigMng::RecommendAppItem>();
    ASSERT_NE(second->img_AppIcon->picture(), nullptr);
    EXPECT_EQ(second->img_AppIcon->picture()->width(), 2);
}

TEST_F(MultiAPPRecommendTest, TheTitleButtonAppearsOnlyWhenTheCatalogueListsAnotherApp) {
    engine::GameObject& title = engine->scene().CreateGameObject("TitlePanel");
    // The button is built before any root exists and therefore starts hidden.
    engine::GameObject& button = BuildRecommendButton(title, *host);
    EXPECT_FALSE(button.activeSelf());
    // Nothing listens on this port, so the download fails. The button must still appear, because
    // it depends on the catalogue in the assets and not on the online document.
    StartModule("http://127.0.0.1:" + std::to_string(testsupport::HttpTestServer::UnusedPort()) + "/");
    ASSERT_NE(root(), nullptr);
    EXPECT_TRUE(button.activeSelf());
    button.GetComponent<engine::Button>()->Press();
    EXPECT_NE(Top<MultiAppRecommend_FloatingPanel>(), nullptr);

    WriteCatalogue(
        R"({"GameSelf": "Splurge", "AllGames": {"Splurge": {"多语言信息": {}, "应用图标地址": "", "下载地址": {}}}})");
    // Starting the module again must update a button that already exists, both its visibility and
    // its language. The text is checked while the button is hidden.
    StartModule("http://127.0.0.1:" + std::to_string(testsupport::HttpTestServer::UnusedPort()) + "/", "en");
    EXPECT_FALSE(button.activeSelf()) << "only this app in the catalogue";
    EXPECT_EQ(button.GetComponentInChildren<engine::Text>(true)->text(), "More games");
}

}  // namespace
}  // namespace splurge::testing
