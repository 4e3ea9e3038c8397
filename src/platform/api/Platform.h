#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/runtime/FrameStats.h"

namespace engine {
class Engine;
}

namespace platform {

// What a run of the game takes from the machine it runs on: a screen, the player's input, the pace
// of frames and, where something is drawn, pictures of them. The headless platform simulates the
// screen and draws nothing; the window's is SDL with OpenGL.
class Platform {
public:
    virtual ~Platform() = default;

    // The screen's size in pixels, which the engine's screen starts with.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // What the platform runs on (renderer, sound), for the log; empty when there is nothing to say.
    virtual std::string description() const = 0;

    // Hooks the platform into `engine` until Detach: its screen, its render step (which then draws
    // and presents each frame), sound, vibration and the opening of addresses.
    virtual void Attach(engine::Engine& engine) = 0;
    virtual void Detach() = 0;

    // The game is ready: frame times count from here.
    virtual void StartFrames() = 0;
    // Hands what happened since the last call to the engine: the player's input into its Input, a
    // lost or regained focus as the application's pause and resume, a new size, closing as quit.
    virtual void PollEvents() = 0;
    // Waits until the next frame is due, where the platform keeps the pace, and gives the seconds of
    // real time that frame advances.
    virtual double NextFrameTime() = 0;

    // The last frame presented, as a PNG file; a failure where nothing is drawn.
    virtual engine::Status SaveScreenshot(const std::string& path) const = 0;
    // The times of the frames presented, when the platform measures them; null otherwise.
    virtual const engine::FrameStats* frameStats() const = 0;
};

}  // namespace platform
