/*
 * Carries out the ad flow's hooks through sdk::AdSdk, with keys and placement ids that the
 * constructor reads from a configuration file. Init loads the saved record, sets up the SDK, asks
 * for permissions and starts loading rewarded videos; the first load also subscribes the
 * notification handlers. The reward and failure handlers write videoSuccess, and the close handler
 * passes its value to OnVideoPlayFinish in the base class. When there is no SDK, sdk_ is null and
 * the SDK calls are skipped.
 */
#include "game/services/ADManagerTopOn.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/context/GameContext.h"
#include "game/services/GetLocationListener.h"
#include "game/services/SdkConfig.h"
#include "game/services/StatisticalSdkManager.h"
#include "sdk/ads/api/RuntimePermissions.h"

namespace splurge {
namespace {

// Looks at the length alone: "ab" passes, "abc" and the empty string do not.
bool IsPlaceholder(std::string_view s) {
    return s.size() == 2;
}

}  // namespace

ADManagerTopOn::ADManagerTopOn(GameContext& context)
    : ADManagerTopOn(context, sdk::AdSdk::HasCurrent() ? &sdk::AdSdk::Current() : nullptr) {}

ADManagerTopOn::ADManagerTopOn(GameContext& context, sdk::AdSdk* sdk) : ADManagerBase(context), sdk_(sdk) {
    // Each value is read with a check of its form and a text that describes that form; `placement`
    // is the text shared by the two ids that begin with "b".
    SdkConfig config(kConfigAddress);
    const char* placement = "\"b\" and 13 lowercase hexadecimal digits";
    appKey = config.Get("appKey", SdkConfig::Hex<32>, "32 lowercase hexadecimal digits");
    appId = config.Get("appId", SdkConfig::Hex<13, 'a'>, "\"a\" and 13 lowercase hexadecimal digits");
    videoId = config.Get("videoId", SdkConfig::Hex<13, 'b'>, placement);
    showImangeId = config.Get("showImangeId", IsPlaceholder, "a two-character placeholder");
    bannerId = config.Get("bannerId", SdkConfig::Hex<13, 'b'>, placement);
    if (!sdk_) engine::Log::Error("no ad SDK: no ads will be shown");
}

void ADManagerTopOn::Init() {
    ADManagerBase::Init();
    // The base has loaded the saved record by now, so adSaveData is filled even when no SDK is
    // present.
    if (!sdk_) return;
    sdk_->SetChannel(context_.channel.channelId);
    sdk_->GetUserLocation(std::make_shared<GetLocationListener>(*sdk_));
    sdk_->InitSdk(appId, appKey);
    sdk_->SetLogDebug(false);
    GetPremission();
    // Goes through the base method to CallSetLoadVideoAd, which subscribes the handlers on this
    // first pass. It stays after InitSdk, so the placement is registered with an SDK that already
    // has its id and key.
    LoadVideoAD();
}

void ADManagerTopOn::GetPremission() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.GetInt("alreadyGetPermission", 0) == 1) return;
    // Set before asking, so the questions come once per installation whatever the answers.
    prefs.SetInt("alreadyGetPermission", 1);
    prefs.Save();
    if (!sdk::RuntimePermissions::HasCurrent()) return;
    sdk::RuntimePermissions& permissions = sdk::RuntimePermissions::Current();
    // Only permissions that are still missing are requested, so a device that has granted three of
    // the four is asked one question.
    for (const char* permission : kPermissions)
        if (!permissions.HasUserAuthorizedPermission(permission))
            permissions.RequestUserPermission(permission);
}

void ADManagerTopOn::CallSetLoadVideoAd() {
    if (!sdk_) return;
    // exchange returns the previous value, so exactly one caller sees false and subscribes, even
    // if two threads load at the same moment. A second subscription would report each close twice.
    if (!videoSubscribed_.exchange(true)) {
        // The handlers touch only videoSuccess and the log here; the finish is handed to the game's
        // ad manager, which posts it to the main thread.
        sdk_->onRewardedVideoReward.Subscribe([this](const sdk::AdCallbackInfo& info) {
            engine::Log::Info("Developer onReward------->" + info.json);
            // The close handler reads this value, so the reward has to be reported before the
            // close to count.
            videoSuccess = true;
        });
        sdk_->onRewardedVideoPlayFail.Subscribe([this](const sdk::AdError& error) {
            engine::Log::Info("Developer onRewardedVideoAdPlayFail------->" + error.json);
            videoSuccess = false;
        });
        sdk_->onRewardedVideoClose.Subscribe([this](const sdk::AdCallbackInfo& info) {
            engine::Log::Info("Developer onAdVideoClosedEvent------->" + info.json);
            // Sends the outcome as it stands at the close. The `true` asks for a reload, which
            // comes back into CallSetLoadVideoAd and skips the subscriptions.
            OnVideoPlayFinish(videoSuccess, true);
        });
    }
    sdk_->AddAutoLoadRewardedVideoPlacements({videoId});
}

void ADManagerTopOn::CallSdkVideoPlay(const std::string&) {
    // The id given by the caller is not used: every rewarded video comes from videoId.
    if (sdk_) sdk_->ShowAutoLoadRewardedVideo(videoId, {{sdk::AdSdk::kScenario, "Ad"}});
}

bool ADManagerTopOn::CallSdkCanPlayVideo() {
    // A null SDK gives false, so PlayVideoAd shows its tip instead of starting a video that could
    // not finish.
    return sdk_ && sdk_->AutoLoadRewardedVideoReady(videoId);
}

void ADManagerTopOn::CallSdkLoadBannerAd() {
    if (!sdk_) return;
    // A plain bool is enough only while banners are loaded from one thread; the video flag is
    // atomic because its reload may run on the SDK's thread.
    if (!bannerSubscribed_) {
        bannerSubscribed_ = true;
        sdk_->onBannerImpress.Subscribe([](const sdk::AdCallbackInfo& info) {
            engine::Log::Info("Developer callback onAdImpress :" + info.placementId);
        });
        sdk_->onBannerLoadFail.Subscribe([](const std::string& placementId, const sdk::AdError& error) {
            engine::Log::Info("Developer callback onAdLoadFail : : " + placementId + "--code:" + error.code +
                              "--msg:" + error.message);
        });
    }
    // The options travel as strings, and the adaptive width repeats the 400 of the banner size.
    sdk_->LoadBanner(
        bannerId, {{sdk::AdSdk::kBannerSize, "400x90"},
                   {sdk::AdSdk::kInlineAdaptiveWidth, "400"},
                   {sdk::AdSdk::kInlineAdaptiveOrientation, sdk::AdSdk::kInlineAdaptiveOrientationCurrent}});
}

void ADManagerTopOn::CallSdkShowBanner() {
    engine::Log::Info("ShowBanner " + bannerId);
    if (sdk_) sdk_->ShowBanner(bannerId);
}

void ADManagerTopOn::CallSdkReshowBanner() {
    if (sdk_) sdk_->ShowBanner(bannerId);
}

void ADManagerTopOn::CallSdkHideBanner() {
    if (sdk_) sdk_->HideBanner(bannerId);
}

void ADManagerTopOn::CallSdkLoadInterstitialAd() {
    if (sdk_) sdk_->LoadInterstitial(showImangeId, {{sdk::AdSdk::kUseRewardedVideoAsInterstitial, "0"}});
}

void ADManagerTopOn::CallSdkShowInterstitialAd() {
    // An interstitial that is not ready is skipped without a message; the load that follows
    // prepares a later one.
    if (sdk_ && sdk_->InterstitialReady(showImangeId)) sdk_->ShowInterstitial(showImangeId);
    LoadInterstitialAd();
    context_.analytics->OnEvent({"广告", "插屏"});
}

}  // namespace splurge
