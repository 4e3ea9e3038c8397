#pragma once

#include "game/services/AntiManager.h"

namespace splurge {

// Lets everyone play: every StartGame raises successEvent.
class AntiManagerForNoAnti final : public AntiManager {
public:
    using AntiManager::AntiManager;

    void StartGame() override;
};

}  // namespace splurge
