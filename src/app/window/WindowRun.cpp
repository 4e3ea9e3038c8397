/*
 * Translates the command line into the options of a windowed run and hands them to RunGame. How
 * the window is opened is a parameter, so another platform can reuse the same options with its own
 * opener; the desktop's opener is the one RunWindow passes.
 */
#include "app/window/WindowRun.h"

#include "app/window/DialogPermissions.h"

namespace splurge {
namespace {

engine::Result<std::unique_ptr<platform::Platform>> OpenDesktopWindow(
    const platform::sdl::PlatformOptions& window) {
    auto opened = platform::sdl::SdlPlatform::Open(window);
    if (!opened)
        return engine::Result<std::unique_ptr<platform::Platform>>::Failure(
            "splurge: cannot open the game's window: " + opened.error() +
            "\nsplurge: the window needs a display (DISPLAY or WAYLAND_DISPLAY); without one, run "
            "headless: splurge --headless [--script FILE]");
    return std::unique_ptr<platform::Platform>(std::move(*opened));
}

}  // namespace

// The opener stored in the result refers to `cl`, which must therefore outlive the returned
// options.
RunOptions WindowRunOptions(const CommandLine& cl, OpenWindow open) {
    RunOptions options;
    options.drawsFrames = true;
    // A recorded session waits for the notifications too (RunGame).
    options.waitForDelivery = cl.script.has_value();
    // Only a run without a script gets the dialogs, since a script has no player to answer them.
    if (!cl.script)
        options.permissions = [](const GameContext& context) -> std::unique_ptr<sdk::RuntimePermissions> {
            return std::make_unique<DialogPermissions>(context);
        };
    // Nothing opens here; the window's options are read from `cl` when the run calls this.
    options.openPlatform = [&cl, open = std::move(open)] {
        platform::sdl::PlatformOptions window;
        if (cl.sizeGiven) {
            window.window.width = cl.width;
            window.window.height = cl.height;
        }
        window.scripted = cl.script.has_value();
        window.scriptedFps = cl.fps;
        window.frameStats = cl.frameStats;
        return open(window);
    };
    return options;
}

int RunWindow(const CommandLine& cl) {
    return RunGame(cl, WindowRunOptions(cl, OpenDesktopWindow));
}

}  // namespace splurge
