#pragma once

#include "game/services/AntiManager.h"

namespace splurge {

// The front end of a channel whose login cannot run (its credentials or its account services are
// missing): a compliance front end that cannot check anyone must not let everyone play. Starting
// it tells the player that login is not available, with the one way out of quitting, and no game
// starts.
class AntiManagerForNoLogin final : public AntiManager {
public:
    using AntiManager::AntiManager;

    void StartGame() override;
};

}  // namespace splurge
