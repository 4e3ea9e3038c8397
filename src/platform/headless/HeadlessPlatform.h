#pragma once

#include <chrono>

#include "platform/api/Platform.h"

namespace platform {

// The windowless platform: a screen of the given size that nothing is drawn on, no input but what
// a script queues, addresses recorded in the log instead of opened, and frames that wait for the
// HTTP requests started before them, so that a run repeats exactly. Frames advance a fixed time;
// with `pace` they also wait for it to pass on the wall clock (a run played by hand).
class HeadlessPlatform final : public Platform {
public:
    struct Options {
        int width = 1920;
        int height = 1080;
        double frameTime = 1.0 / 60;
        bool pace = false;
    };

    explicit HeadlessPlatform(const Options& options) : options_(options) {}

    int width() const override { return options_.width; }
    int height() const override { return options_.height; }
    std::string description() const override { return {}; }
    void Attach(engine::Engine& engine) override;
    void Detach() override {}
    void StartFrames() override {}
    void PollEvents() override {}
    double NextFrameTime() override;
    engine::Status SaveScreenshot(const std::string& path) const override;
    const engine::FrameStats* frameStats() const override { return nullptr; }

private:
    Options options_;
    std::chrono::steady_clock::time_point next_;
    bool started_ = false;
};

}  // namespace platform
