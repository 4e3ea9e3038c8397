#include "engine/prefs/Prefs.h"

namespace engine {

void Prefs::Save() {}

}  // namespace engine
