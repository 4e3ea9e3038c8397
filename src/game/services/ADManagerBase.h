#pragma once

#include <atomic>
#include <string>

#include "game/services/AdSaveData.h"
#include "game/util/Callbacks.h"

namespace splurge {

class GameContext;

// The advertising flow that does not depend on the SDK: readiness, the finish of a rewarded video
// (counted, saved and called back on the main thread), the banner state and the analytics events.
// Each SDK call is an operation named CallSdk... (one CallSet...) of a subclass.
class ADManagerBase {
public:
    explicit ADManagerBase(GameContext& context) : context_(context) {}
    virtual ~ADManagerBase() = default;

    // Raised on the main thread at every finish of a rewarded video, before the caller's callback.
    VoidNullFunction OnAdPlaySuccessEvent;
    AdSaveData adSaveData;
    // The callback of the rewarded video in progress; no handlers when none.
    VideoAdCallBack videoAdCallBack;
    // The outcome of the current video as the SDK's notifications report it; written on its thread.
    std::atomic<bool> videoSuccess = false;
    VideoAdCallBack IntersititialAdShowCallBackEvent;
    VoidNullFunction IntersititialAdCloseCallBackEvent;

    // Loads the record from file "AD", key "Data", or starts a fresh one.
    virtual void Init();
    virtual void LoadVideoAD();
    virtual void CallSetLoadVideoAd() = 0;
    // Not ready: the tip "广告没准备好" and the callback is never called. Otherwise the callback
    // replaces any earlier one (whose caller is then never called back) and the SDK shows the video.
    virtual void PlayVideoAd(VideoAdCallBack callBack, const std::string& adid);
    virtual void CallSdkVideoPlay(const std::string& adid) = 0;
    // From any thread: the rest is posted to the main-thread dispatcher.
    virtual void OnVideoPlayFinish(bool success, bool reload);
    virtual bool CanPlayVideo();
    // A rewarded video shows: from its start until its end reaches the main thread.
    bool isVideoShowing() const;
    virtual bool CallSdkCanPlayVideo() = 0;
    virtual void LoadBannerAd();
    virtual void CallSdkLoadBannerAd() = 0;
    // The first show sends the banner event; later ones are reshows.
    virtual void ShowBanner();
    virtual void CallSdkShowBanner() = 0;
    virtual void HideBanner();
    virtual void CallSdkHideBanner() = 0;
    virtual void ReshowBanner();
    virtual void CallSdkReshowBanner() = 0;
    virtual void LoadInterstitialAd();
    virtual void CallSdkLoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd(VideoAdCallBack showCallBack, VoidNullFunction closeFunction);
    virtual void CallSdkShowInterstitialAd() = 0;
    virtual void IntersititialAdShowCallBack(bool success);
    virtual void IntersititialAdCloseCallBack();

protected:
    GameContext& context_;

private:
    bool isShowBanner = false;
};

}  // namespace splurge
