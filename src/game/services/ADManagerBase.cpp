/*
 * Runs the ad flow that does not depend on an SDK and leaves each SDK call to a subclass hook. A
 * rewarded video takes three steps: PlayVideoAd checks readiness, stores the callback and raises
 * the context's videoShowing flag; the subclass reports the end to OnVideoPlayFinish; a task on
 * the main thread then clears the flag, saves the count and calls back. Init has to run before the
 * first finish, because it replaces adSaveData with the stored record.
 */
#include "game/services/ADManagerBase.h"

#include <any>

#include "engine/core/Log.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"
#include "game/save/SaveManager.h"
#include "game/services/StatisticalSdkManager.h"
#include "game/services/ThreadManager.h"
#include "game/ui/UIManager.h"

namespace splurge {

void ADManagerBase::Init() {
    std::optional<AdSaveData> loaded = context_.save.LoadObject<AdSaveData>("AD", "Data");
    adSaveData = loaded ? *loaded : AdSaveData();
}

void ADManagerBase::LoadVideoAD() {
    CallSetLoadVideoAd();
}

bool ADManagerBase::isVideoShowing() const {
    return context_.videoShowing;
}

void ADManagerBase::PlayVideoAd(VideoAdCallBack callBack, const std::string& adid) {
    if (!CanPlayVideo()) {
        if (UIManager* ui = context_.uiManager.get())
            ui->ShowUIPanel("TextTipPanel", nullptr, {std::any(context_.lang->GetMuti("广告没准备好"))});
        return;
    }
    // The callback and the flag are in place before the SDK call, so a finish reported at once
    // already finds both.
    videoAdCallBack = std::move(callBack);
    context_.videoShowing = true;
    CallSdkVideoPlay(adid);
    context_.analytics->OnEvent({"广告", "视频"});
}

void ADManagerBase::OnVideoPlayFinish(bool success, bool reload) {
    engine::Log::Info(std::string("播放结束") + (success ? "True" : "False"));
    if (ThreadManager* dispatcher = context_.dispatcher.load()) {
        // The outcome is copied into the task, so a later video cannot change it before the task
        // runs. The raw `this` means the manager has to outlive the queued task.
        dispatcher->Do([this, success] {
            engine::Log::Info("播放结束回到主线程");
            context_.videoShowing = false;
            adSaveData.VideoAdPlayCount += 1;
            adSaveData.Save(context_.save);
            if (OnAdPlaySuccessEvent.HasHandlers()) OnAdPlaySuccessEvent.Raise();
            // Taken out of the member before it is raised, so a callback that starts another video
            // can store its own without this task clearing it.
            VideoAdCallBack callBack = std::move(videoAdCallBack);
            videoAdCallBack.Clear();
            if (callBack.HasHandlers()) callBack.Raise(success);
        });
    } else {
        engine::Log::Error("no main-thread dispatcher: the end of a rewarded video is lost");
    }
    // Runs on the thread that reported the finish, so the load hook has to cope with being called
    // there.
    if (reload) LoadVideoAD();
}

bool ADManagerBase::CanPlayVideo() {
    return CallSdkCanPlayVideo();
}

void ADManagerBase::LoadBannerAd() {
    CallSdkLoadBannerAd();
}

void ADManagerBase::ShowBanner() {
    // HideBanner leaves the flag set, so showing a hidden banner again comes through here and
    // sends no second event.
    if (isShowBanner) {
        ReshowBanner();
        return;
    }
    CallSdkShowBanner();
    context_.analytics->OnEvent({"广告", "banner"});
    isShowBanner = true;
}

void ADManagerBase::HideBanner() {
    CallSdkHideBanner();
}

void ADManagerBase::ReshowBanner() {
    CallSdkReshowBanner();
}

void ADManagerBase::LoadInterstitialAd() {
    CallSdkLoadInterstitialAd();
}

void ADManagerBase::ShowInterstitialAd(VideoAdCallBack showCallBack, VoidNullFunction closeFunction) {
    IntersititialAdShowCallBackEvent = std::move(showCallBack);
    IntersititialAdCloseCallBackEvent = std::move(closeFunction);
    CallSdkShowInterstitialAd();
    LoadInterstitialAd();
    context_.analytics->OnEvent({"广告", "插屏"});
}

void ADManagerBase::IntersititialAdShowCallBack(bool success) {
    if (IntersititialAdShowCallBackEvent.HasHandlers()) IntersititialAdShowCallBackEvent.Raise(success);
}

void ADManagerBase::IntersititialAdCloseCallBack() {
    if (IntersititialAdCloseCallBackEvent.HasHandlers()) IntersititialAdCloseCallBackEvent.Raise();
}

}  // namespace splurge
