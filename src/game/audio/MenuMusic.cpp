/*
 * Works out each frame whether music is wanted and calls Play or Stop only when that changes.
 */
#include "game/audio/MenuMusic.h"

namespace splurge {

void MenuMusic::Update() {
    if (selectMode && selectMode->activeInHierarchy()) started_ = true;
    const bool wanted = started_ && !(shootMode && shootMode->activeInHierarchy());
    if (wanted == playing_) return;
    playing_ = wanted;
    if (wanted)
        music.Play();
    else
        music.Stop();
}

}  // namespace splurge
