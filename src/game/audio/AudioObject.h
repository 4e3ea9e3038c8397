#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioLoopType.h"
#include "game/audio/AudioType.h"

namespace splurge {

class AudioManager;
class AudioObject;
class AudioObjectGroup;

// Weak reference to an AudioObject: empty once the record is destroyed.
class AudioObjectRef {
public:
    AudioObjectRef() = default;
    AudioObject* get() const {
        auto self = self_.lock();
        return self ? *self : nullptr;
    }
    bool operator==(const AudioObjectRef& o) const { return get() == o.get(); }

private:
    friend class AudioObject;
    explicit AudioObjectRef(std::weak_ptr<AudioObject* const> self) : self_(std::move(self)) {}
    std::weak_ptr<AudioObject* const> self_;
};

// The settings of a sound record, which copies take whole; the rest of a record is its playing state.
struct AudioObjectSettings {
    AudioManager* audioManager = nullptr;  // the manager that plays it; without one it plays nothing
    std::shared_ptr<engine::AudioClip> audioClip;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;  // when not empty, each play picks one
    AudioLoopType loopType = AudioLoopType::NonLoop;
    AudioType audioType = AudioType::Sound;
    float speed = 1;  // pitch
    float volume = 1;
    bool pauseOnGamePause = false;  // follows the game pause; delays and timing run on game time
    float dely = 0;                 // seconds before playing
    engine::Handle<AudioObjectGroup> audioObjectGroup;
    float customStartTime = 0;
    float customStopTime = 0;  // > 0: finished once it has played this long
    float fadeStopTime = 0;    // > 0: stopping fades out over this long
    float stereo = 0;
    std::vector<AudioObject> childAudioObjects;  // played and stopped with this one

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"audioManager", &AudioObjectSettings::audioManager},
                          engine::Member{"audioClip", &AudioObjectSettings::audioClip},
                          engine::Member{"audioClips", &AudioObjectSettings::audioClips},
                          engine::Member{"loopType", &AudioObjectSettings::loopType},
                          engine::Member{"audioType", &AudioObjectSettings::audioType},
                          engine::Member{"speed", &AudioObjectSettings::speed},
                          engine::Member{"volume", &AudioObjectSettings::volume},
                          engine::Member{"pauseOnGamePause", &AudioObjectSettings::pauseOnGamePause},
                          engine::Member{"dely", &AudioObjectSettings::dely},
                          engine::Member{"audioObjectGroup", &AudioObjectSettings::audioObjectGroup},
                          engine::Member{"customStartTime", &AudioObjectSettings::customStartTime},
                          engine::Member{"customStopTime", &AudioObjectSettings::customStopTime},
                          engine::Member{"fadeStopTime", &AudioObjectSettings::fadeStopTime},
                          engine::Member{"stereo", &AudioObjectSettings::stereo},
                          engine::Member{"childAudioObjects", &AudioObjectSettings::childAudioObjects}};
    }
};

// A configured sound, held by value by the components that make it. Playing borrows a pooled audio
// source from the AudioManager, which releases it when the sound has finished.
//
// A record's identity is its address: a copy takes the settings and starts idle, and destroying a
// record that plays gives its source back and drops its pending delayed plays. The settings are a
// listed record, so that a component listing a record among its members has its group reference
// follow a copy.
class AudioObject : public AudioObjectSettings {
public:
    engine::Handle<engine::AudioSource> audioSource;  // the borrowed source while playing
    float playTimer = 0;
    bool isPlayDone = false;
    bool isPlaying = false;

    AudioObject();
    AudioObject(const AudioObject& other);
    AudioObject& operator=(const AudioObject& other);
    ~AudioObject();

    // Plays after `dely` (at once when 0), then plays every child with its own delay.
    void Play();
    // Plays after `dely` + `extraDelay`; the children are not started.
    void Play(float extraDelay);
    // Stops the children, then this sound (fading out when `fadeStopTime` > 0).
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    bool HaveClip() const { return audioClip || !audioClips.empty(); }
    void SetSpeed(float value);
    // Source volume = fade factor × own volume × the sound or music setting (music × 0.7).
    void RefreshVolume();
    // Pauses the source in GameState::Pause and resumes it in GameState::Gaming.
    void RefreshPauseState();
    // Fades the fade factor to `target` over `seconds` of real time, then calls `callback`.
    void TweenAudioVolume(float target, float seconds, std::function<void()> callback);

    // Starts this record on `source`, and binds it to `manager`; called by AudioManager::Play.
    void InvokePlayByManager(AudioManager& manager, engine::AudioSource& source);
    AudioObjectRef ref() const { return AudioObjectRef(self_); }

private:
    friend class AudioManager;

    void DoPay();
    void PlayAfter(float seconds);
    engine::Tween FadeTo(float target, float seconds, std::function<void()> callback);
    // Back to idle without touching the pool; the manager's release and teardown use it.
    void ForgetPlay();
    // Gives the source back to the manager it plays in (or the current one), or forgets the play.
    void Release();

    // The manager whose list holds this record while it plays: a record destroyed after the game
    // manager (as the game shuts down) still takes itself out of that list. The manager's own end
    // clears it.
    AudioManager* playingIn_ = nullptr;
    float runtimeVolume = 1;  // fade factor, 0 to 1
    std::shared_ptr<AudioObject* const> self_;
    engine::EventToken pauseToken_ = 0;
    engine::Tween stopFade_;
    bool fading_ = false;
};

}  // namespace splurge
