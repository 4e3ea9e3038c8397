#include "game/audio/MenuMusic.h"

#include "engine/core/GameObject.h"
#include "game/flow/SelectMode.h"
#include "game/shoot/ShootMode.h"

namespace splurge {

void MenuMusic::Update() {
    if (selectMode && selectMode->gameObject().activeInHierarchy()) started_ = true;
    const bool wanted = started_ && !(shootMode && shootMode->gameObject().activeInHierarchy());
    if (wanted == playing_) return;
    playing_ = wanted;
    if (wanted)
        music.Play();
    else
        music.Stop();
}

void MenuMusic::OnCloned(const engine::CloneMap& map) {
    music.OnCloned(map);
    map.Remap(selectMode);
    map.Remap(shootMode);
}

}  // namespace splurge
