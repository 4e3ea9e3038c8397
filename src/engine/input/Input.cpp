#include "engine/input/Input.h"

namespace engine {

void Input::Update() {}

}  // namespace engine
