#include "game/flow/SelectMode.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"

namespace splurge {

void SelectMode::Show() {
    gameObject().SetActive(true);
}

void SelectMode::Close() {
    gameObject().SetActive(false);
}

void SelectMode::Select(int index) {
    GameManager::instance->EnterGameMode(index);
    Close();
}

}  // namespace splurge
