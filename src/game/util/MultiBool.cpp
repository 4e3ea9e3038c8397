/*
 * Keeps a list of distinct holders and raises OnValueChange when one joins or leaves.
 */
#include "game/util/MultiBool.h"

#include <algorithm>

namespace splurge {

void MultiBool::Add(const void* holder) {
    // A holder is listed once, so a single Remove undoes repeated Adds.
    if (std::find(objcts.begin(), objcts.end(), holder) != objcts.end()) return;
    objcts.push_back(holder);
    OnValueChange.Raise();
}

void MultiBool::Remove(const void* holder) {
    auto it = std::find(objcts.begin(), objcts.end(), holder);
    if (it == objcts.end()) return;
    objcts.erase(it);
    OnValueChange.Raise();
}

}  // namespace splurge
