#include "game/services/StatisticalSdkManager.h"

namespace splurge {

void StatisticalSdkManager::Init() {}

}  // namespace splurge
