#include "game/flow/ProcessState.h"

#include "game/flow/IconPanel.h"
#include "game/lang/MutilangManager.h"
#include "game/pool/AssetsManager.h"
#include "game/save/SaveManager.h"

namespace splurge {

void ResetSceneCaches() {
    AssetsManager::UnloadCache();
    MutilangManager::ForceReload();
}

void ResetProcessState() {
    ResetSceneCaches();
    IconPanel::alreadyShow = false;
    SaveManager::saveCount = 0;
    SaveManager::usingOldFile.Clear();
    SaveManager::dataCrash.Clear();
}

}  // namespace splurge
