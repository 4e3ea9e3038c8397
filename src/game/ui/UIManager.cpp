#include "game/ui/UIManager.h"

namespace splurge {

UIManager* UIManager::instance = nullptr;

void UIManager::Init() { instance = this; }

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace splurge
