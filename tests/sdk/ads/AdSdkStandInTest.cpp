#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "sdk/ads/standin/AdSdkStandIn.h"
#include "support/LogCapture.h"

namespace sdk {
namespace {

// The one placement that Make registers for automatic loading, so the only one the tests expect to
// be ready.
constexpr const char* kVideo = "b0123456789abc";

class AdSdkStandInTest : public ::testing::Test {
protected:
    void Make() {
        // With these options the countdown ends between 0.5 and 1.1 seconds after a video is
        // shown; the waits in the tests depend on that.
        ads = std::make_unique<AdSdkStandIn>(AdSdkStandIn::Options{true, 1});
        // The inner lambda takes any arguments, so one handler fits events of different
        // signatures. The thread check is accumulated: a single notification on another thread
        // leaves the flag false for the rest of the test.
        auto note = [this](const char* what) {
            return [this, what](auto&&...) {
                std::lock_guard lock(mutex);
                notes.push_back(what);
                onSdkThread = onSdkThread && std::this_thread::get_id() == ads->notificationThread();
            };
        };
        ads->onRewardedVideoReward.Subscribe(note("reward"));
        ads->onRewardedVideoPlayFail.Subscribe(note("fail"));
        ads->onRewardedVideoClose.Subscribe(note("close"));
        ads->onBannerImpress.Subscribe(note("impress"));
        ads->onBannerLoadFail.Subscribe(note("load fail"));
        ads->InitSdk("a0123456789abc", "0123456789abcdef0123456789abcdef");
        ads->AddAutoLoadRewardedVideoPlacements({kVideo});
        ads->Release(engine.time().realtimeSinceStartup());
    }
    // Frames as the game runs them: the SDK's due notifications first.
    void Seconds(double s) {
        const double end = engine.time().realtimeSinceStartup() + s;
        // The slack keeps rounding in the sum of 1/60 steps from costing an extra frame: 0.1
        // seconds is six steps, even if they add up to a hair less.
        while (engine.time().realtimeSinceStartup() < end - 1e-9) {
            ads->Release(engine.time().realtimeSinceStartup());
            engine.RunFrame(1.0 / 60);
        }
        // The loop releases before each frame, so what falls due during the last frame needs this
        // release.
        ads->Release(engine.time().realtimeSinceStartup());
    }
    std::vector<std::string> Notes() {
        // The SDK's thread may be adding a note, so the caller gets a copy made under the lock.
        std::lock_guard lock(mutex);
        return notes;
    }

    testsupport::LogCapture log;
    engine::Engine engine;
    std::unique_ptr<AdSdkStandIn> ads;
    std::mutex mutex;
    std::vector<std::string> notes;
    bool onSdkThread = true;
};

TEST_F(AdSdkStandInTest, EachModeEndsTheVideoWithItsNotificationsOnTheSdkThread) {
    struct Case {
        AdSdkStandIn::VideoMode mode;
        std::vector<std::string> watched;  // when the countdown is over (a failure breaks off halfway)
        std::vector<std::string> closed;   // after the close control, where one comes up
    };
    // Fail sends both its notifications without a press. NoClose gives the reward but never
    // reports the close, and its panel must be gone at the end all the same.
    const Case cases[] = {{AdSdkStandIn::VideoMode::Reward, {"reward"}, {"reward", "close"}},
                          {AdSdkStandIn::VideoMode::Fail, {"fail", "close"}, {"fail", "close"}},
                          {AdSdkStandIn::VideoMode::NoClose, {"reward"}, {"reward"}}};
    for (const Case& c : cases) {
        Make();
        notes.clear();
        ads->SetVideoMode(c.mode);
        ASSERT_TRUE(ads->AutoLoadRewardedVideoReady(kVideo));
        ads->ShowAutoLoadRewardedVideo(kVideo, {{AdSdk::kScenario, "Ad"}});
        EXPECT_FALSE(ads->AutoLoadRewardedVideoReady(kVideo)) << "not ready while it shows";
        // 0.4 seconds comes before the first notification of each mode, even the failure halfway;
        // 0.7 more makes 1.1, past the end of the countdown.
        Seconds(0.4);
        EXPECT_TRUE(Notes().empty());
        Seconds(0.7);
        EXPECT_EQ(Notes(), c.watched) << AdSdkStandIn::VideoModeName(c.mode);
        if (engine::GameObject* panel = ads->videoPanel()) {
            auto* close = panel->GetComponentInChildren<engine::Button>(true);
            ASSERT_NE(close, nullptr);
            close->Press();
        }
        Seconds(0.1);
        EXPECT_EQ(Notes(), c.closed) << AdSdkStandIn::VideoModeName(c.mode);
        EXPECT_EQ(ads->videoPanel(), nullptr) << AdSdkStandIn::VideoModeName(c.mode);
        EXPECT_TRUE(ads->AutoLoadRewardedVideoReady(kVideo)) << "ready again after the video";
    }
    EXPECT_TRUE(onSdkThread);
}

TEST_F(AdSdkStandInTest, NothingIsReadyWhenNotReadyOrNotConfigured) {
    Make();
    EXPECT_FALSE(ads->AutoLoadRewardedVideoReady("b000000000000x")) << "not a placement of the SDK";
    ads->SetVideoMode(AdSdkStandIn::VideoMode::NotReady);
    EXPECT_FALSE(ads->AutoLoadRewardedVideoReady(kVideo));
    // Showing a video that isn't ready is silent: two seconds, longer than a whole countdown,
    // bring neither a reward nor a failure.
    ads->ShowAutoLoadRewardedVideo(kVideo, {});
    Seconds(2);
    EXPECT_TRUE(Notes().empty());
}

TEST_F(AdSdkStandInTest, ThePanelCountsDownThenItsCloseControlEndsTheVideo) {
    Make();
    ads->ShowAutoLoadRewardedVideo(kVideo, {});
    engine::GameObject* panel = ads->videoPanel();
    ASSERT_NE(panel, nullptr);
    // The button is still inactive here, and the true argument makes the search include inactive
    // objects.
    auto* close = panel->GetComponentInChildren<engine::Button>(true);
    ASSERT_NE(close, nullptr);
    Seconds(0.5);
    EXPECT_FALSE(close->gameObject().activeSelf()) << "no way out during the countdown";
    Seconds(0.6);
    EXPECT_TRUE(close->gameObject().activeSelf());
    EXPECT_EQ(Notes(), std::vector<std::string>{"reward"});
    close->Press();
    Seconds(0.1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"reward", "close"}));
    EXPECT_EQ(ads->videoPanel(), nullptr);
}

TEST_F(AdSdkStandInTest, BannersOfConfiguredPlacementsShowOthersFailToLoad) {
    Make();
    ads->LoadBanner("b0123456789abd", {});
    ads->ShowBanner("b0123456789abd");
    ads->LoadBanner("", {});
    ads->ShowBanner("");
    Seconds(0.1);
    // Each placement leaves one note although both are loaded and shown: loading a banner that
    // works notes nothing, and showing one that failed adds nothing.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"impress", "load fail"}));
}

}  // namespace
}  // namespace sdk
