#pragma once

namespace splurge {

// Front end of the advertising service: rewarded videos, banners and interstitials.
class ADManagerBase {
public:
    virtual ~ADManagerBase() = default;
    virtual void Init() {}
    virtual void LoadBannerAd() {}
    virtual void ShowBanner() {}
};

}  // namespace splurge
