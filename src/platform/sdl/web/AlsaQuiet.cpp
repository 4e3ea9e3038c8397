#include "platform/sdl/AlsaQuiet.h"

namespace platform::sdl {

// The browser plays through Web Audio: there is no ALSA library to quiet.
void QuietAlsaErrors() {}

}  // namespace platform::sdl
