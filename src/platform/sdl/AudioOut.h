#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "platform/sdl/SampleRing.h"

namespace engine {
class AudioSystem;
}

namespace platform::sdl {

// One SDL audio device at 48 kHz, stereo, 32-bit float. The main thread mixes the engine's playing
// sources once a frame into a ring, keeping it a little ahead of the device; the device's callback
// only copies from the ring (silence when it runs dry), so it never locks, allocates or waits.
class AudioOut {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    // Fails where SDL has no audio device (the game then plays silently).
    static engine::Result<std::unique_ptr<AudioOut>> Open();
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    // Tops the ring up to the target latency with the next frames of `audio`.
    void Feed(engine::AudioSystem& audio);
    // Lets the callback run; the device starts paused so that nothing plays before the first feed.
    void Start();

private:
    AudioOut();
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    SampleRing ring_;
    std::vector<float> scratch_;
    int targetFrames_;
};

}  // namespace platform::sdl
