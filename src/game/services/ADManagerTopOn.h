#pragma once

#include <atomic>
#include <string>

#include "game/services/ADManagerBase.h"
#include "sdk/ads/api/AdSdk.h"

namespace splurge {

// The advertising front end bound to the ad SDK (sdk::AdSdk, the current one unless given). Its keys
// and placement ids are build configuration, read from kConfigAddress. It asks for the runtime
// permissions once per installation. Without an SDK it logs that once and has no ads ready. The SDK
// goes before its front end: the stand-ins end before the engine, the run's context after it.
class ADManagerTopOn final : public ADManagerBase {
public:
    static constexpr const char* kConfigAddress = "Assets/sdk/topon.json";
    static constexpr const char* kPermissions[] = {
        "android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE",
        "android.permission.ACCESS_COARSE_LOCATION", "android.permission.READ_PHONE_STATE"};

    explicit ADManagerTopOn(GameContext& context);
    ADManagerTopOn(GameContext& context, sdk::AdSdk* sdk);

    void Init() override;
    void CallSetLoadVideoAd() override;
    void CallSdkVideoPlay(const std::string& adid) override;
    bool CallSdkCanPlayVideo() override;
    void CallSdkLoadBannerAd() override;
    void CallSdkShowBanner() override;
    void CallSdkHideBanner() override;
    void CallSdkReshowBanner() override;
    void CallSdkLoadInterstitialAd() override;
    void CallSdkShowInterstitialAd() override;
    // Asks the runtime permissions the ads need, once per installation.
    virtual void GetPremission();

private:
    std::string appKey;
    std::string appId;
    std::string videoId;
    std::string showImangeId;
    std::string bannerId;
    sdk::AdSdk* sdk_;
    // The SDK's notifications are subscribed once, however often the video is loaded again (which
    // may happen on the SDK's thread).
    std::atomic<bool> videoSubscribed_ = false;
    bool bannerSubscribed_ = false;
};

}  // namespace splurge
