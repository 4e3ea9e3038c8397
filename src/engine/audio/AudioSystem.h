#pragma once

namespace engine {

// Keeps the audio sources of the scene; advances the playing ones in real time.
class AudioSystem {
public:
    void Update(float unscaledDeltaTime);
};

}  // namespace engine
