#pragma once

namespace splurge {

// The storage back-end that SaveManager::Init creates.
enum class SavingMethod {
    PlayerPrefs = 0,  // PlayerPrefsSaveMethod: the engine's preference store
    FileSaving = 1,   // FileSavingMethod: one file per stored copy
};

}  // namespace splurge
