#include "game/scatter/Behavior.h"

namespace splurge {

void Behavior::Clear() {}

}  // namespace splurge
