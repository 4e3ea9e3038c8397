#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// The settings of an AudioSource, which copies (Instantiate) take whole.
struct AudioSourceDef {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float panStereo = 0;
    bool mute = false;
    bool operator==(const AudioSourceDef&) const = default;
};

// Plays one clip. Enabled sources belong to the AudioSystem, which advances the playing ones in
// real time (audio ignores the time scale) and mixes them on the windowed platform.
// Copies (Instantiate) keep the settings but start stopped.
class AudioSource final : public ComponentT<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) : ComponentT(other), def_(other.def_) {}

    const AudioSourceDef& def() const { return def_; }

    const std::shared_ptr<AudioClip>& clip() const { return def_.clip; }
    // Changing the clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return def_.volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    // Playback speed and pitch factor; values below 0 hold the position.
    float pitch() const { return def_.pitch; }
    void SetPitch(float pitch) { def_.pitch = pitch; }
    bool loop() const { return def_.loop; }
    void SetLoop(bool loop) { def_.loop = loop; }
    // -1 is fully left, +1 fully right.
    float panStereo() const { return def_.panStereo; }
    void SetPanStereo(float pan);
    // A muted source keeps advancing but is not heard.
    bool mute() const { return def_.mute; }
    void SetMute(bool mute) { def_.mute = mute; }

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

    AudioSourceDef def_;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    // Read position of the mixer in clip frames; runs with the output stream, resynced on seeks.
    double mixCursor_ = 0;
};

}  // namespace engine
