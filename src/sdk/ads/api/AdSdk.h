#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "sdk/common/Notification.h"

namespace sdk {

// What the SDK tells about one ad event: its placement and the SDK's own JSON description.
struct AdCallbackInfo {
    std::string placementId;
    std::string json;
};

// A failure the SDK reports: its code, its message and its JSON description.
struct AdError {
    std::string code;
    std::string message;
    std::string json;
};

// Answers the SDK's question where the user is (kUserLocation...).
class UserLocationListener {
public:
    virtual ~UserLocationListener() = default;
    virtual void didGetUserLocation(int location) = 0;
};

using AdExtra = std::map<std::string, std::string>;

// The advertising SDK: rewarded videos loaded automatically, banners and interstitials. Calls come
// from the main thread; notifications may arrive on a thread of the SDK.
class AdSdk : public engine::CurrentInstance<AdSdk> {
public:
    static constexpr int kUserLocationUnknown = 0;
    static constexpr int kUserLocationInEU = 1;
    static constexpr int kUserLocationOutOfEU = 2;
    static constexpr int kGdprPersonalized = 0;
    static constexpr int kGdprNonPersonalized = 1;
    static constexpr int kGdprUnknown = 2;

    // Keys and values of the extra maps.
    static constexpr const char* kScenario = "Scenario";
    static constexpr const char* kBannerSize = "banner_ad_size";
    static constexpr const char* kInlineAdaptiveWidth = "inline_adaptive_width";
    static constexpr const char* kInlineAdaptiveOrientation = "inline_adaptive_orientation";
    static constexpr const char* kInlineAdaptiveOrientationCurrent = "0";
    static constexpr const char* kUseRewardedVideoAsInterstitial = "UseRewardedVideoAsInterstitial";

    virtual ~AdSdk() = default;

    virtual void SetChannel(const std::string& channel) = 0;
    virtual void GetUserLocation(std::shared_ptr<UserLocationListener> listener) = 0;
    virtual void InitSdk(const std::string& appId, const std::string& appKey) = 0;
    virtual void SetLogDebug(bool on) = 0;
    virtual int GetGdprLevel() = 0;
    virtual void ShowGdprAuth() = 0;

    Notification<const AdCallbackInfo&> onRewardedVideoReward;
    Notification<const AdError&> onRewardedVideoPlayFail;
    Notification<const AdCallbackInfo&> onRewardedVideoClose;
    virtual void AddAutoLoadRewardedVideoPlacements(const std::vector<std::string>& placementIds) = 0;
    virtual bool AutoLoadRewardedVideoReady(const std::string& placementId) = 0;
    virtual void ShowAutoLoadRewardedVideo(const std::string& placementId, const AdExtra& extra) = 0;

    Notification<const AdCallbackInfo&> onBannerImpress;
    Notification<const std::string& /*placementId*/, const AdError&> onBannerLoadFail;
    virtual void LoadBanner(const std::string& placementId, const AdExtra& extra) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner(const std::string& placementId) = 0;

    virtual void LoadInterstitial(const std::string& placementId, const AdExtra& extra) = 0;
    virtual bool InterstitialReady(const std::string& placementId) = 0;
    virtual void ShowInterstitial(const std::string& placementId) = 0;
};

}  // namespace sdk
