#include "game/flow/TitlePanel.h"

#include "engine/core/GameObject.h"

namespace splurge {

void TitlePanel::Show(bool, const std::vector<std::any>&) {
    gameObject().SetActive(true);
}

void TitlePanel::Close() {
    gameObject().SetActive(false);
}

}  // namespace splurge
