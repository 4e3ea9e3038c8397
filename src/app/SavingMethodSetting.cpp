#include "app/SavingMethodSetting.h"

#include <cstdlib>
#include <string>

#include "app/Script.h"
#include "game/save/SaveManager.h"

namespace splurge {

engine::Status UseSavingMethodFromEnvironment() {
    const char* value = std::getenv("SPLURGE_SAVING_METHOD");
    const std::string name = value ? value : "";
    if (name.empty() || name == "PlayerPrefs") {
        SaveManager::savingMethod = SavingMethod::PlayerPrefs;
    } else if (name == "FileSaving") {
        SaveManager::savingMethod = SavingMethod::FileSaving;
    } else {
        return engine::Status::Failure(
            "SPLURGE_SAVING_METHOD is " + Quoted(name) +
            "; it names the save back-end: PlayerPrefs (the default) or FileSaving");
    }
    return {};
}

}  // namespace splurge
