/*
 * Chooses the save back-end from an environment variable, where an unset variable counts as an
 * empty one and the two accepted names must match exactly, so "playerprefs" in lower case is a
 * failure.
 */
#include "app/SavingMethodSetting.h"

#include <cstdlib>
#include <string>

#include "app/Script.h"

namespace splurge {

engine::Result<SavingMethod> SavingMethodFromEnvironment() {
    const char* value = std::getenv("SPLURGE_SAVING_METHOD");
    const std::string name = value ? value : "";
    if (name.empty() || name == "PlayerPrefs") return SavingMethod::PlayerPrefs;
    if (name == "FileSaving") return SavingMethod::FileSaving;
    return engine::Result<SavingMethod>::Failure(
        "SPLURGE_SAVING_METHOD is " + Quoted(name) +
        "; it names the save back-end: PlayerPrefs (the default) or FileSaving");
}

}  // namespace splurge
