/*
 * Collects totals in memory behind a changed flag. Starting a game or recording a survival time
 * writes at once, carrying along notes and kills counted since the last write; those two otherwise
 * wait for a Save.
 */
#include "game/context/Statistics.h"

namespace splurge {

void Statistics::Save() {
    if (!changed) return;
    changed = false;
    data.Save(save_);
}

void Statistics::CountGame() {
    data.gamesPlayed += 1;
    changed = true;
    Save();
}

void Statistics::CountNote() {
    data.notesThrown += 1;
    changed = true;
}

void Statistics::CountKill() {
    data.kills += 1;
    changed = true;
}

void Statistics::CountSurvival(float seconds) {
    if (seconds > data.bestSurvivalTime) data.bestSurvivalTime = seconds;
    changed = true;
    Save();
}

}  // namespace splurge
