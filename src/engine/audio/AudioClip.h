#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Result.h"

namespace engine {

// Decoded sound: 1 or 2 channels of interleaved float samples in [-1, 1] at `frequency` Hz.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    // Parses a RIFF/WAVE file holding 16-bit integer or 32-bit float PCM, mono or stereo.
    static Result<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name = {});

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    int frames() const { return static_cast<int>(samples_.size() / channels_); }
    const std::vector<float>& samples() const { return samples_; }
    // Duration in seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }

private:
    int channels_;
    int frequency_;
    std::vector<float> samples_;
};

}  // namespace engine
