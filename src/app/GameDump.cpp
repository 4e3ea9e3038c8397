#include "app/GameDump.h"

#include "game/flow/GameManager.h"

namespace splurge {

void FillGameDump(engine::JsonObject& dump) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    dump.Set("state", engine::JsonValue(GameStateName(gm->currentGameState)));
    dump.Set("gameMode", engine::JsonValue(static_cast<int32_t>(gm->gameMode)));
    dump.Set("clickCount", engine::JsonValue(static_cast<int32_t>(gm->clickCount)));
}

}  // namespace splurge
