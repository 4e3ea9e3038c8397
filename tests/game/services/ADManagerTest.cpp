#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/save/SaveManager.h"
#include "game/services/ADManagerTopOn.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIManager.h"
#include "sdk/ads/standin/AdSdkStandIn.h"
#include "support/AnalyticsFile.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

using Mode = sdk::AdSdkStandIn::VideoMode;

class ADManagerTest : public testing::GameFixture {
protected:
    ADManagerBase& ads() { return *ctx().adManager; }
    // A rewarded video requested as the game requests one; its outcomes land in `results`.
    void Play() {
        VideoAdCallBack callBack;
        callBack.Add([this](bool success) { results.push_back(success); });
        ads().PlayVideoAd(std::move(callBack), "");
    }
    // The video watched to its end and closed by its close control.
    void Watch() {
        // The close control is clicked only after 1.1 seconds of play, and the last 0.1 lets the
        // close reach the callback before a test reads `results`.
        Seconds(1.1);
        ClickControl("AdClose");
        Seconds(0.1);
    }
    // Returns -1 when nothing was saved, which keeps "never saved" apart from a saved count of 0.
    int SavedPlayCount() {
        auto saved = ctx().save.LoadObject<AdSaveData>("AD", "Data");
        return saved ? saved->VideoAdPlayCount : -1;
    }
    // Compares whole lines, so an event sent with other arguments is not counted. The name is
    // pasted in as it is and must need no JSON escaping.
    int Events(const std::string& name) {
        int n = 0;
        for (const std::string& line : testsupport::AnalyticsLines(dir.path()))
            n += line == R"({"fn":"logger_onEvent","args":[")" + name + R"(","@last"]})";
        return n;
    }
    std::vector<std::string> Tips() {
        auto* tips = ctx().uiManager->GetUIPanel<TextTipPanel>("TextTipPanel");
        return tips ? tips->VisibleTips() : std::vector<std::string>{};
    }

    std::vector<bool> results;
};

// The refused request leaves the tip as its one trace: no result, no saved record (-1) and no
// analytics event. The two seconds give a late callback time to show up.
TEST_F(ADManagerTest, AVideoThatIsNotReadyShowsATipOnceAndNeverCallsBack) {
    services->ads().SetVideoMode(Mode::NotReady);
    Play();
    Seconds(2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"广告没准备好"});
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(SavedPlayCount(), -1);
    EXPECT_EQ(Events("广告/视频"), 0);
}

TEST_F(ADManagerTest, ARewardedOrFailedVideoCallsBackOnceAndCountsItsFinish) {
    int successEvents = 0;
    ads().OnAdPlaySuccessEvent.Add([&] {
        ++successEvents;
        // The counter is raised first, so event 1 must find 0 results and event 2 must find 1.
        EXPECT_EQ(results.size(), static_cast<std::size_t>(successEvents - 1))
            << "raised before the callback";
    });
    Play();
    Watch();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(SavedPlayCount(), 1);
    // A failed video raises the same event and is counted like a watched one, so both totals reach
    // 2 although one result is false.
    services->ads().SetVideoMode(Mode::Fail);
    Play();
    Seconds(1.2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(SavedPlayCount(), 2);
    EXPECT_EQ(successEvents, 2);
    EXPECT_EQ(Events("广告/视频"), 2);
}

TEST_F(ADManagerTest, TenVideosInARowEachCallBackOnce) {
    for (int i = 0; i < 10; ++i) {
        Play();
        Watch();
    }
    EXPECT_EQ(results, std::vector<bool>(10, true));
    EXPECT_EQ(SavedPlayCount(), 10);
    // The count in memory must match the one read back from the save.
    EXPECT_EQ(ads().adSaveData.VideoAdPlayCount, 10);
}

TEST_F(ADManagerTest, TheBannerEventIsSentOnlyByTheFirstShow) {
    ads().ShowBanner();
    ads().HideBanner();
    ads().ShowBanner();
    Frames(2);
    EXPECT_EQ(Events("广告/banner"), 1);
}

TEST_F(ADManagerTest, AnInterstitialRequestSendsItsEventTwiceAsTheBindingLoadsTwice) {
    testsupport::LogCapture log;
    ads().ShowInterstitialAd({}, {});
    EXPECT_EQ(Events("广告/插屏"), 2);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ADManagerTest, PermissionsAreAskedOnlyAtTheFirstStart) {
    // Capture starts after the fixture's own first start, so only lines of the restart are
    // counted.
    testsupport::LogCapture log;
    Restart();
    EXPECT_EQ(log.Count(engine::LogType::Log, "permission question:"), 0);
    EXPECT_EQ(engine->prefs().GetInt("alreadyGetPermission"), 1);
}

// The base flow with an SDK that is always ready and finishes only when told.
class AlwaysReady final : public ADManagerBase {
public:
    using ADManagerBase::ADManagerBase;
    void CallSetLoadVideoAd() override {}
    void CallSdkVideoPlay(const std::string&) override { ++plays; }
    bool CallSdkCanPlayVideo() override { return true; }
    void CallSdkLoadBannerAd() override {}
    void CallSdkShowBanner() override {}
    void CallSdkHideBanner() override {}
    void CallSdkReshowBanner() override {}
    void CallSdkLoadInterstitialAd() override {}
    void CallSdkShowInterstitialAd() override {}
    // Counts the requests that get as far as the SDK.
    int plays = 0;
};

TEST_F(ADManagerTest, ASecondRequestWhileOnePlaysReplacesTheFirstCallerButCountsEveryFinish) {
    AlwaysReady manager{ctx()};
    manager.Init();
    std::vector<std::string> calls;
    VideoAdCallBack first, second;
    first.Add([&](bool) { calls.push_back("first"); });
    second.Add([&](bool s) { calls.push_back(s ? "second true" : "second false"); });
    manager.PlayVideoAd(std::move(first), "");
    manager.PlayVideoAd(std::move(second), "");
    // Both requests reached the SDK, but only the second callback is still stored. The first
    // finish hands it true and uses it up; the second finish finds none to call, yet still brings
    // the count to 2.
    manager.OnVideoPlayFinish(true, false);
    manager.OnVideoPlayFinish(false, false);
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"second true"});
    EXPECT_EQ(manager.adSaveData.VideoAdPlayCount, 2);
    EXPECT_EQ(manager.plays, 2);
}

TEST_F(ADManagerTest, ACallbackMayRequestTheNextVideo) {
    AlwaysReady manager{ctx()};
    int calls = 0;
    VideoAdCallBack chained;
    chained.Add([&](bool) { ++calls; });
    VideoAdCallBack first;
    // Requests a video while the manager is still running this callback. If the manager cleared
    // its stored callback after the call instead of before it, the chained one would be lost and
    // `calls` would stay 0.
    first.Add([&](bool) { manager.PlayVideoAd(chained, ""); });
    manager.PlayVideoAd(std::move(first), "");
    manager.OnVideoPlayFinish(true, false);
    Frames(1);
    manager.OnVideoPlayFinish(true, false);
    Frames(1);
    EXPECT_EQ(calls, 1) << "the callback stored during the first one's call is kept";
}

}  // namespace
}  // namespace splurge
