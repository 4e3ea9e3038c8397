/*
 * Reads the consent level when the location answer arrives, so a choice made in the meantime keeps
 * the dialog from showing.
 */
#include "game/services/GetLocationListener.h"

#include <string>

#include "engine/core/Log.h"

namespace splurge {

void GetLocationListener::didGetUserLocation(int location) {
    engine::Log::Info(" didGetUserLocation(): " + std::to_string(location));
    if (location == sdk::AdSdk::kUserLocationInEU && sdk_.GetGdprLevel() == sdk::AdSdk::kGdprUnknown)
        sdk_.ShowGdprAuth();
}

}  // namespace splurge
