#include "game/flow/MinGanCiManager.h"

namespace splurge {

void MinGanCiManager::Init() {}

}  // namespace splurge
