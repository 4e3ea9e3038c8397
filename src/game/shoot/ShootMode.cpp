#include "game/shoot/ShootMode.h"

#include "engine/core/CloneMap.h"

namespace splurge {

void ShootMode::StartGame() {}

void ShootMode::OnCloned(const engine::CloneMap& map) {
    map.Remap(shootUIGo);
}

}  // namespace splurge
