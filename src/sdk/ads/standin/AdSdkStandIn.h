#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "sdk/ads/api/AdSdk.h"
#include "sdk/standin/NotificationThread.h"

namespace engine {
class GameObject;
}

namespace sdk {

// The desktop stand-in of the advertising SDK. Its notifications arrive on a thread of its own, as
// a real SDK's do (see NotificationThread). Every configured placement is ready at once; a rewarded
// video is not ready again while it is showing. What a video does is set by its mode:
//   reward    the reward, then the close notification;
//   fail      a playback failure, then the close notification;
//   notready  no video is ready;
//   noclose   the reward, but the close notification never comes.
// A video is a full-screen panel with a countdown of `videoSeconds` of the game's unscaled time;
// its close control comes up when the countdown ends and closes the video. Headless and in a window
// alike, so that a session recorded in the window replays headless. A placement id that is empty or
// not of the SDK's form fails to load.
class AdSdkStandIn final : public AdSdk {
public:
    enum class VideoMode { Reward, Fail, NotReady, NoClose };
    struct Options {
        bool waitForDelivery = true;
        double videoSeconds = 1;
    };

    explicit AdSdkStandIn(Options options);
    ~AdSdkStandIn() override;

    static std::optional<VideoMode> ParseVideoMode(std::string_view name);
    static const char* VideoModeName(VideoMode mode);
    void SetVideoMode(VideoMode mode);
    VideoMode videoMode() const;

    // The host's clock (real time in seconds): delivers the notifications due by `now`.
    void Release(double now) { thread_.Release(now); }
    std::thread::id notificationThread() const { return thread_.id(); }
    // The object of the video panel while one shows.
    engine::GameObject* videoPanel() const;

    void SetChannel(const std::string& channel) override;
    void GetUserLocation(std::shared_ptr<UserLocationListener> listener) override;
    void InitSdk(const std::string& appId, const std::string& appKey) override;
    void SetLogDebug(bool on) override;
    int GetGdprLevel() override;
    void ShowGdprAuth() override;

    void AddAutoLoadRewardedVideoPlacements(const std::vector<std::string>& placementIds) override;
    bool AutoLoadRewardedVideoReady(const std::string& placementId) override;
    void ShowAutoLoadRewardedVideo(const std::string& placementId, const AdExtra& extra) override;

    void LoadBanner(const std::string& placementId, const AdExtra& extra) override;
    void ShowBanner(const std::string& placementId) override;
    void HideBanner(const std::string& placementId) override;

    void LoadInterstitial(const std::string& placementId, const AdExtra& extra) override;
    bool InterstitialReady(const std::string& placementId) override;
    void ShowInterstitial(const std::string& placementId) override;

private:
    struct Video;
    // The end of a video: its notifications as the mode says, and the placement ready again.
    void Finish(const std::shared_ptr<Video>& video, bool closed);
    void Fail(const std::shared_ptr<Video>& video);
    void OpenPanel(const std::shared_ptr<Video>& video);
    AdCallbackInfo Info(const std::string& placementId, const std::string& scenario);

    const Options options_;
    mutable std::mutex mutex_;
    VideoMode mode_ = VideoMode::Reward;
    std::set<std::string> autoLoad_;
    std::set<std::string> showing_;
    std::set<std::string> banners_;
    bool inited_ = false;
    std::atomic<int> shows_ = 0;  // rewarded videos shown so far, named in the callback information
    engine::Handle<engine::GameObject> panel_;
    // Panel callbacks hold it weakly: they do nothing once the stand-in is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    // Last member: stopped first, so no delivery outlives the state above.
    NotificationThread thread_;
};

// A placement id of the SDK's form: "b" and 13 lowercase hexadecimal digits.
bool IsPlacementId(std::string_view id);

}  // namespace sdk
