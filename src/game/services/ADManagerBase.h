#pragma once

#include <string>

#include "game/util/Callbacks.h"

namespace splurge {

// Front end of the advertising service: rewarded videos, banners and interstitials.
class ADManagerBase {
public:
    virtual ~ADManagerBase() = default;
    virtual void Init() {}
    // Shows a rewarded video and calls back on the main thread with its outcome. Without an ad
    // service the video counts as watched: the callback gets true on the next frame.
    virtual void PlayVideoAd(VideoAdCallBack callBack, const std::string& adid);
    virtual void LoadBannerAd() {}
    virtual void ShowBanner() {}
};

}  // namespace splurge
