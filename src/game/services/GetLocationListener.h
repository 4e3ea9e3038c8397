#pragma once

#include "sdk/ads/api/AdSdk.h"

namespace splurge {

// The answer to the ad SDK's question where the user is: inside the EU with consent undecided, the
// SDK's consent dialog is shown.
class GetLocationListener final : public sdk::UserLocationListener {
public:
    explicit GetLocationListener(sdk::AdSdk& sdk) : sdk_(sdk) {}
    void didGetUserLocation(int location) override;

private:
    sdk::AdSdk& sdk_;
};

}  // namespace splurge
