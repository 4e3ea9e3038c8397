#pragma once

#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/RunGame.h"
#include "engine/core/Result.h"
#include "platform/api/Platform.h"
#include "platform/sdl/SdlPlatform.h"

namespace splurge {

// Opens the platform of a window with the options the command line gives it.
using OpenWindow =
    std::function<engine::Result<std::unique_ptr<platform::Platform>>(const platform::sdl::PlatformOptions&)>;

// The options of a run that draws in a window (the desktop's, or the page's canvas): a script's
// run waits for the ad SDK's notifications each frame, as headless, so that it repeats exactly; the
// player is asked the permission questions in dialogs.
RunOptions WindowRunOptions(const CommandLine& cl, OpenWindow open);

// Runs the game in a window: played by the player, or by the command line's script at its fixed
// frame time. Returns the exit status: as headless runs do, and 1 when no window can be opened.
int RunWindow(const CommandLine& cl);

}  // namespace splurge
