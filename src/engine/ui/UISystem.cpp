#include "engine/ui/UISystem.h"

namespace engine {

void UISystem::ProcessInput() {}

}  // namespace engine
