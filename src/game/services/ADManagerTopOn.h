#pragma once

#include "game/services/ADManagerBase.h"

namespace splurge {

// The advertising front end of this build.
class ADManagerTopOn final : public ADManagerBase {};

}  // namespace splurge
