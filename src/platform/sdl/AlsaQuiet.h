#pragma once

namespace platform::sdl {

// Keeps the ALSA library from printing its own errors on standard error (a machine without a sound
// card gets a dozen "ALSA lib ... cannot find card" lines when SDL tries it): the library SDL opens
// by name is opened here first and given a handler that drops them. Whether sound works is said once
// in the game's own log. Nothing happens where the library is not installed, nor in the browser.
void QuietAlsaErrors();

}  // namespace platform::sdl
