/*
 * Runs the game without a window: addresses go to the log, screenshots fail, and each frame
 * advances by the same options_.frameTime, whether or not pacing makes the caller sleep first.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"

namespace platform {

void HeadlessPlatform::Attach(engine::Engine& engine) {
    engine.application().SetUrlOpener([](const std::string& url) {
        engine::Log::Info("open address " + url);
        return true;
    });
    // A result then always arrives in the frame after its request started, however slow the server.
    engine.net().SetFrameWaitsForRequests(true);
}

double HeadlessPlatform::NextFrameTime() {
    if (options_.pace) {
        using Clock = std::chrono::steady_clock;
        // The first paced frame is due at once, so it does not wait.
        if (!started_) next_ = Clock::now();
        started_ = true;
        std::this_thread::sleep_until(next_);
        // Counted from the last deadline, not from now, so late wake-ups do not add up.
        next_ +=
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.frameTime));
    }
    return options_.frameTime;
}

engine::Status HeadlessPlatform::SaveScreenshot(const std::string&) const {
    return engine::Status::Failure("nothing is drawn headless");
}

}  // namespace platform
