#pragma once

#include "engine/core/Result.h"
#include "game/save/SavingMethod.h"

namespace splurge {

// The save back-end named by the environment variable SPLURGE_SAVING_METHOD: "PlayerPrefs" (the
// preference store, the default when it is unset or empty) or "FileSaving" (one file per copy in
// File/ of the data directory); any other value is a failure that names the choices.
engine::Result<SavingMethod> SavingMethodFromEnvironment();

}  // namespace splurge
