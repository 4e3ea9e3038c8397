/*
 * Plays the part of the advertising SDK: it remembers which placements are registered, showing or
 * loaded, and raises its notifications through thread_. A rewarded video goes from
 * ShowAutoLoadRewardedVideo to OpenPanel, whose countdown and close button lead to Finish or Fail,
 * and these free the placement again. The mutex guards the mode, the init flag and the placement
 * sets, and is not held while a notification is raised, so a listener can call back in. InitSdk
 * and AddAutoLoadRewardedVideoPlacements must both be called before a video can be ready.
 */
#include "sdk/ads/standin/AdSdkStandIn.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "sdk/standin/PanelParts.h"
#include "sdk/standin/StandInLanguage.h"

namespace sdk {
namespace {

// In the order of VideoMode, whose numbers serve as indexes here. A new mode needs its name at the
// same position and a higher bound in ParseVideoMode.
constexpr const char* kModeNames[] = {"reward", "fail", "notready", "noclose"};

std::string ErrorJson(const std::string& code, const std::string& message) {
    engine::JsonObject o;
    o.Set("code", engine::JsonValue(code));
    o.Set("desc", engine::JsonValue(message));
    return engine::ToJson(o);
}

// The full-screen "video": a countdown, then a close control. Runs on the game's unscaled time, so
// it plays on while the game is paused, and a run on a fixed frame time repeats it frame for frame.
class VideoAdCountdown final : public engine::ComponentT<VideoAdCountdown> {
public:
    // Must be above zero: otherwise Update returns at once and the close button never comes up.
    double seconds = 1;
    double elapsed = 0;
    bool failHalfway = false;
    engine::Handle<engine::Text> countdown;
    engine::Handle<engine::Button> close;
    std::function<void()> ended;   // the countdown is over
    std::function<void()> failed;  // playback broke off halfway

    void Update() override {
        if (elapsed >= seconds) return;
        elapsed += engine::Time::Current().unscaledDeltaTime();
        if (failHalfway && elapsed >= seconds / 2) {
            // Jumps to the end so that later updates return at once and the failure is reported a
            // single time.
            elapsed = seconds;
            if (failed) failed();
            return;
        }
        // Rounded up, so 1.5 seconds left show as 2 and the last second as 1.
        if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
        if (elapsed >= seconds) {
            if (countdown) countdown->SetText("");
            if (close) close->gameObject().SetActive(true);
            if (ended) ended();
        }
    }
};

}  // namespace

// One showing of a rewarded video, shared by the panel's callbacks and the queued notifications,
// so it lives as long as one of them needs it. The mode is copied at the start: a later
// SetVideoMode does not change a video that is already running.
struct AdSdkStandIn::Video {
    std::string placementId;
    std::string scenario;
    VideoMode mode;
    bool rewarded = false;
};

bool IsPlacementId(std::string_view id) {
    // The length is tested first, so an empty id never reaches id[0].
    if (id.size() != 14 || id[0] != 'b') return false;
    for (char c : id.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

AdSdkStandIn::AdSdkStandIn(Options options) : options_(options), thread_(options.waitForDelivery) {}

AdSdkStandIn::~AdSdkStandIn() {
    if (engine::Scene::HasCurrent() && panel_) engine::Scene::Current().Destroy(*panel_);
}

std::optional<AdSdkStandIn::VideoMode> AdSdkStandIn::ParseVideoMode(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (name == kModeNames[i]) return static_cast<VideoMode>(i);
    return std::nullopt;
}

const char* AdSdkStandIn::VideoModeName(VideoMode mode) {
    return kModeNames[static_cast<int>(mode)];
}

void AdSdkStandIn::SetVideoMode(VideoMode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

AdSdkStandIn::VideoMode AdSdkStandIn::videoMode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

engine::GameObject* AdSdkStandIn::videoPanel() const {
    return panel_.get();
}

void AdSdkStandIn::SetChannel(const std::string& channel) {
    engine::Log::Info("ad stand-in: channel " + channel);
}

void AdSdkStandIn::GetUserLocation(std::shared_ptr<UserLocationListener> listener) {
    if (!listener) return;
    // The captured pointer keeps the listener alive until the answer is delivered.
    thread_.Schedule(thread_.released(), [listener] { listener->didGetUserLocation(kUserLocationOutOfEU); });
}

void AdSdkStandIn::InitSdk(const std::string& appId, const std::string& appKey) {
    std::lock_guard lock(mutex_);
    // Only rewarded videos depend on this flag; banners and interstitials go by the form of the
    // id. A later call with an empty id or key makes the videos unavailable again.
    inited_ = !appId.empty() && !appKey.empty();
    if (!inited_) engine::Log::Error("ad stand-in: no app id or app key; no ads will load");
}

void AdSdkStandIn::SetLogDebug(bool) {}

int AdSdkStandIn::GetGdprLevel() {
    return kGdprPersonalized;
}

void AdSdkStandIn::ShowGdprAuth() {
    engine::Log::Info("ad stand-in: consent dialog");
}

void AdSdkStandIn::AddAutoLoadRewardedVideoPlacements(const std::vector<std::string>& placementIds) {
    std::lock_guard lock(mutex_);
    // Ids of the wrong form are dropped silently and so never become ready; repeated ids have no
    // effect.
    for (const std::string& id : placementIds)
        if (IsPlacementId(id)) autoLoad_.insert(id);
}

bool AdSdkStandIn::AutoLoadRewardedVideoReady(const std::string& placementId) {
    std::lock_guard lock(mutex_);
    // A placement counts as showing until the notification work of Finish or Fail erases it, so it
    // is still not ready just after the tap on close.
    return inited_ && mode_ != VideoMode::NotReady && autoLoad_.contains(placementId) &&
           !showing_.contains(placementId);
}

AdCallbackInfo AdSdkStandIn::Info(const std::string& placementId, const std::string& scenario) {
    engine::JsonObject o;
    o.Set("placement_id", engine::JsonValue(placementId));
    o.Set("network_name", engine::JsonValue("stand-in"));
    o.Set("scenario_id", engine::JsonValue(scenario));
    // The count covers all placements together and is read when the information is made. It is
    // atomic because the notification thread calls this while the main thread may start another
    // video.
    o.Set("show", engine::JsonValue(static_cast<int32_t>(shows_.load())));
    return {placementId, engine::ToJson(o)};
}

void AdSdkStandIn::ShowAutoLoadRewardedVideo(const std::string& placementId, const AdExtra& extra) {
    // Without a ready video the call opens no panel and raises no notification, not even a
    // failure.
    if (!AutoLoadRewardedVideoReady(placementId)) {
        engine::Log::Warning("ad stand-in: no rewarded video ready for " + placementId);
        return;
    }
    auto video = std::make_shared<Video>();
    ++shows_;
    video->placementId = placementId;
    if (auto it = extra.find(kScenario); it != extra.end()) video->scenario = it->second;
    {
        std::lock_guard lock(mutex_);
        showing_.insert(placementId);
        video->mode = mode_;
    }
    OpenPanel(video);
}

// Runs on the main thread for the panel and schedules the notifications on the notification thread.
void AdSdkStandIn::Finish(const std::shared_ptr<Video>& video, bool closed) {
    auto notify = [this, video, closed] {
        // Normally the end of the countdown has already queued the reward and set the flag;
        // otherwise the reward is raised here, still ahead of the close.
        if (!video->rewarded && video->mode != VideoMode::Fail) {
            video->rewarded = true;
            onRewardedVideoReward.Raise(Info(video->placementId, video->scenario));
        }
        {
            std::lock_guard lock(mutex_);
            // Erased before the close is raised, so a listener told of the close finds the
            // placement free. This happens in the NoClose mode too, where closed is false and no
            // close follows.
            showing_.erase(video->placementId);
        }
        if (closed) onRewardedVideoClose.Raise(Info(video->placementId, video->scenario));
    };
    thread_.Schedule(thread_.released(), notify);
}

void AdSdkStandIn::Fail(const std::shared_ptr<Video>& video) {
    auto notify = [this, video] {
        const std::string message = "playback failed";
        // The placement still counts as showing while the failure is raised, and is free by the
        // time the close is.
        onRewardedVideoPlayFail.Raise({"2001", message, ErrorJson("2001", message)});
        {
            std::lock_guard lock(mutex_);
            showing_.erase(video->placementId);
        }
        onRewardedVideoClose.Raise(Info(video->placementId, video->scenario));
    };
    thread_.Schedule(thread_.released(), notify);
}

void AdSdkStandIn::OpenPanel(const std::shared_ptr<Video>& video) {
    using namespace parts;
    engine::GameObject& root = OverlayCanvas("AdVideoPanel");
    Stretch(root);
    Fill(root, engine::Color::black());
    Label(root, "Title", StandInLanguage::Pick("广告", "Advertisement"), 64, {0, 200}, {1000, 120});
    auto& countdown = root.AddComponent<VideoAdCountdown>();
    countdown.seconds = options_.videoSeconds;
    countdown.failHalfway = video->mode == VideoMode::Fail;
    countdown.countdown = Label(root, "Countdown", "", 96, {0, 0}, {400, 160});
    engine::Button& close = AddButton(root, "AdClose", "×", {0, 0});
    Cornered(close.gameObject(), {1, 1}, {-40, -40}, {120, 120});
    // Hidden until VideoAdCountdown switches it on at the end, so a video cannot be closed early.
    close.gameObject().SetActive(false);
    countdown.close = close;
    std::weak_ptr<const bool> alive = alive_;
    engine::Handle<engine::GameObject> panel(root);
    // The panel may already have been destroyed, so the handle is tested first.
    auto shut = [panel] {
        if (panel) engine::Scene::Current().Destroy(*panel);
    };
    // The reward comes when the video has been watched to its end; the close when it is closed.
    countdown.ended = [this, alive, video] {
        if (alive.lock() && video->mode != VideoMode::Fail) {
            // Marked when the reward is queued, not when it is delivered, so a quick tap on close
            // does not grant a second one.
            video->rewarded = true;
            thread_.Schedule(thread_.released(), [this, video] {
                onRewardedVideoReward.Raise(Info(video->placementId, video->scenario));
            });
        }
    };
    countdown.failed = [this, alive, video, shut] {
        if (alive.lock()) Fail(video);
        shut();
    };
    close.onClick().AddListener([this, alive, video, shut] {
        if (alive.lock()) Finish(video, video->mode != VideoMode::NoClose);
        shut();
    });
    panel_ = panel;
}

void AdSdkStandIn::LoadBanner(const std::string& placementId, const AdExtra&) {
    // Success raises no notification: the id is only remembered for ShowBanner.
    if (IsPlacementId(placementId)) {
        std::lock_guard lock(mutex_);
        banners_.insert(placementId);
        return;
    }
    const std::string message = "placement id is not configured";
    thread_.Schedule(thread_.released(), [this, placementId, message] {
        onBannerLoadFail.Raise(placementId, {"4001", message, ErrorJson("4001", message)});
    });
}

void AdSdkStandIn::ShowBanner(const std::string& placementId) {
    {
        std::lock_guard lock(mutex_);
        // A banner that was not loaded is passed over silently. A loaded one stays loaded, so each
        // call raises another impression.
        if (!banners_.contains(placementId)) return;
    }
    thread_.Schedule(thread_.released(),
                     [this, placementId] { onBannerImpress.Raise(Info(placementId, "")); });
}

void AdSdkStandIn::HideBanner(const std::string&) {}

void AdSdkStandIn::LoadInterstitial(const std::string&, const AdExtra&) {}

bool AdSdkStandIn::InterstitialReady(const std::string& placementId) {
    // Neither a load nor InitSdk is needed for this answer.
    return IsPlacementId(placementId);
}

void AdSdkStandIn::ShowInterstitial(const std::string& placementId) {
    engine::Log::Info("ad stand-in: interstitial " + placementId);
}

}  // namespace sdk
