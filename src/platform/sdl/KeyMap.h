#pragma once

#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace platform::sdl {

// The engine's key for an SDL key (by its meaning in the keyboard layout); None for keys the
// engine does not know.
engine::KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace platform::sdl
