/*
 * Carries sound from the engine's mixer to the SDL device through ring_, which Feed fills and the
 * device's Callback drains. Open builds the object and a paused device, Start lets the callback
 * run, and Feed has to be called regularly to stay ahead of it.
 */
#include "platform/sdl/AudioOut.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "platform/sdl/AlsaQuiet.h"

namespace platform::sdl {
namespace {

constexpr int kDeviceFrames = 512;                 // the callback's buffer: about 11 ms
constexpr int kLatencyFrames = kDeviceFrames * 5;  // mixed ahead: about 53 ms, more than a slow frame

}  // namespace

// Asks for 48000 samples, half a second of stereo; scratch_ matches the ring's capacity, so one
// Feed can fill all of it.
AudioOut::AudioOut() : ring_(static_cast<std::size_t>(kRate) * kChannels / 2), targetFrames_(kLatencyFrames) {
    scratch_.resize(ring_.capacity());
}

engine::Result<std::unique_ptr<AudioOut>> AudioOut::Open() {
    using R = engine::Result<std::unique_ptr<AudioOut>>;
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return R::Failure(SDL_GetError());
    std::unique_ptr<AudioOut> out(new AudioOut());
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kDeviceFrames;
    want.callback = &AudioOut::Callback;
    // The callback keeps this raw pointer, so the object must stay at its address while the device
    // is open.
    want.userdata = out.get();
    // No changes allowed: SDL converts to whatever the hardware wants.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (out->device_ == 0) return R::Failure(std::string("no audio device: ") + SDL_GetError());
    return R(std::move(out));
}

AudioOut::~AudioOut() {
    // Closing the device ends the callbacks before ring_ is destroyed; device_ is 0 when Open
    // failed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void AudioOut::Start() {
    SDL_PauseAudioDevice(device_, 0);
}

void AudioOut::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = static_cast<AudioOut*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    const std::size_t got = out->ring_.Read(samples, count);
    std::fill(samples + got, samples + count, 0.0f);
}

void AudioOut::Feed(engine::AudioSystem& audio) {
    const int queued = static_cast<int>(ring_.size() / kChannels);
    // Counted in frames, not samples: with 1000 queued of the 2560 wanted, 1560 are mixed. The
    // callback can only drain the ring meanwhile, so the count stays within the target.
    const int frames = std::min(targetFrames_ - queued, static_cast<int>(scratch_.size() / kChannels));
    if (frames <= 0) return;
    audio.Mix(scratch_.data(), frames, kChannels, kRate);
    ring_.Write(scratch_.data(), static_cast<std::size_t>(frames) * kChannels);
}

}  // namespace platform::sdl
