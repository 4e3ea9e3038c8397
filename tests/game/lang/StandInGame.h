#pragma once

#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/flow/GameManager.h"
#include "game/lang/MutilangManager.h"

namespace splurge::langtest {

// A small engine whose game manager runs none of its start-up: tests set its fields directly. The
// language column is forgotten on both ends, so no test sees another's table.
class StandInGame {
public:
    StandInGame() : gm(engine.scene().CreateTemplate("GameManager").AddComponent<GameManager>()) {
        GameManager::instance = &gm;
        MutilangManager::ForceReload();
    }
    ~StandInGame() {
        MutilangManager::ForceReload();
        GameManager::instance = nullptr;
    }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    void UseTable(std::string json) {
        gm.usefulAssets.langAsset = std::make_shared<engine::TextAsset>("lang", std::move(json));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }

    engine::Engine engine;
    GameManager& gm;
};

}  // namespace splurge::langtest
