#include "game/flow/MainUI.h"

#include "engine/core/GameObject.h"

namespace splurge {

void MainUI::Show(bool, const std::vector<std::any>&) {
    gameObject().SetActive(true);
}

void MainUI::Close() {
    gameObject().SetActive(false);
}

void MainUI::RefreshMoney() {}

}  // namespace splurge
