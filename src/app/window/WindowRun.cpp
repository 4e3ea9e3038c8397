#include "app/window/WindowRun.h"

#include "app/RunGame.h"
#include "app/window/DialogPermissions.h"
#include "platform/sdl/SdlPlatform.h"

namespace splurge {

int RunWindow(const CommandLine& cl) {
    RunOptions options;
    options.drawsFrames = true;
    // A script's run and a recorded session wait for the ad SDK's notifications each frame, as
    // headless, so that they repeat exactly; the player is asked the permission questions.
    options.waitForDelivery = cl.script.has_value();
    if (!cl.script)
        options.permissions = [](const GameContext& context) -> std::unique_ptr<sdk::RuntimePermissions> {
            return std::make_unique<DialogPermissions>(context);
        };
    options.openPlatform = [&cl]() -> engine::Result<std::unique_ptr<platform::Platform>> {
        platform::sdl::PlatformOptions window;
        if (cl.sizeGiven) {
            window.window.width = cl.width;
            window.window.height = cl.height;
        }
        window.scripted = cl.script.has_value();
        window.scriptedFps = cl.fps;
        window.frameStats = cl.frameStats;
        auto opened = platform::sdl::SdlPlatform::Open(window);
        if (!opened)
            return engine::Result<std::unique_ptr<platform::Platform>>::Failure(
                "splurge: cannot open the game's window: " + opened.error() +
                "\nsplurge: the window needs a display (DISPLAY or WAYLAND_DISPLAY); without one, run "
                "headless: splurge --headless [--script FILE]");
        return std::unique_ptr<platform::Platform>(std::move(*opened));
    };
    return RunGame(cl, options);
}

}  // namespace splurge
