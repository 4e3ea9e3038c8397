#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip. Enabled sources belong to the AudioSystem, which advances the playing ones in
// real time (audio ignores the time scale) and mixes them on the windowed platform.
// Copies (Instantiate) keep the settings but start stopped.
class AudioSource final : public ComponentT<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    // Playback speed and pitch factor; values below 0 hold the position.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // -1 is fully left, +1 fully right.
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float pan);
    // A muted source keeps advancing but is not heard.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    // Playback position in seconds; Play starts from here.
    float time() const { return time_; }
    void SetTime(float seconds);  // clamped to the clip

    // True while playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    // Starts (or resumes) from the current time; nothing happens without a clip or while disabled.
    void Play();
    void Pause();
    void UnPause();
    // Stops and rewinds to 0.
    void Stop();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    void Advance(float seconds);
    void SyncMixCursor();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    float panStereo_ = 0;
    bool mute_ = false;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    // Read position of the mixer in clip frames; runs with the output stream, resynced on seeks.
    double mixCursor_ = 0;
};

}  // namespace engine
