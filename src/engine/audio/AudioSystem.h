#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Handle.h"

namespace engine {

class AudioSource;

// Keeps the enabled audio sources of the scene; advances the playing ones in real time and mixes
// them for the platform's sound output.
class AudioSystem : public CurrentInstance<AudioSystem> {
public:
    AudioSystem() = default;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Advances every playing, unpaused source by `unscaledDeltaTime` × pitch; a source that
    // reaches the end of its clip wraps when looping and stops otherwise.
    void Update(float unscaledDeltaTime);

    // Writes the next `frames` frames of `outChannels` interleaved floats at `outRate` Hz: the sum
    // of the playing sources with volume, pan, pitch (linear resampling) and looping, clipped to
    // [-1, 1]. Main thread only (the platform queues the result); allocates nothing.
    void Mix(float* out, int frames, int outChannels, int outRate);

    std::size_t sourceCount() const { return sources_.size(); }

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    static void MixSource(AudioSource& source, float* out, int frames, int outChannels, int outRate);

    std::vector<Handle<AudioSource>> sources_;
};

}  // namespace engine
