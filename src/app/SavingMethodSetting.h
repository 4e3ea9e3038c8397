#pragma once

#include "engine/core/Result.h"

namespace splurge {

// The save back-end named by the environment variable SPLURGE_SAVING_METHOD: "PlayerPrefs" (the
// preference store, the default when it is unset or empty) or "FileSaving" (one file per copy in
// File/ of the data directory). Sets SaveManager::savingMethod; any other value is a failure that
// names the choices and leaves the default.
engine::Status UseSavingMethodFromEnvironment();

}  // namespace splurge
