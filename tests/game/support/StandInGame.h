#pragma once

#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"

namespace splurge::testing {

// A small engine and a run's context without the main scene: no start-up runs, tests set the
// context's fields directly. Its language table is empty until UseTable.
class StandInGame {
public:
    StandInGame() { UseTable(""); }
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    // A table as a new run reads it: a language table of its own, read at its first lookup.
    void UseTable(std::string json) {
        context.lang = MakeOwned<MutilangManager>(
            context, json.empty() ? nullptr : std::make_shared<engine::TextAsset>("lang", std::move(json)));
    }
    MutilangManager& lang() { return *context.lang; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }

    GameContext context{ChannelConfig{}, ""};
    engine::Engine engine;
};

}  // namespace splurge::testing
