#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace splurge {

class AudioObject;
class GameContext;

// Plays configured sounds on audio sources pooled on its own object (a child of the game manager's
// object), watches them once per frame and takes the sources of finished sounds back. The pool
// only grows; the last freed source is reused first.
class AudioManager {
public:
    engine::Handle<engine::GameObject> gameObject;  // "AudioManager", carries the pooled sources
    std::vector<engine::Handle<engine::AudioSource>> freeAudios;
    std::vector<AudioObject*> playingAudios;  // records take themselves out when destroyed
    std::vector<AudioObject*> doneAudios;     // found finished in the current frame

    explicit AudioManager(GameContext& context) : context_(context) {}
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;
    ~AudioManager();

    GameContext& context() const { return context_; }

    // Creates the manager's object and follows the game manager's per-frame event and the
    // settings' refresh.
    void Init();
    // Advances every playing sound and stops the finished ones.
    void OnUpdate();
    // The last freed source, or a new one on the manager's object; null only when that object is gone.
    engine::AudioSource* GetFreeAudioSource();
    // Starts `audioObject` on a free source.
    void Play(AudioObject& audioObject);
    // Loads the clip at `clipPath` (uncached), starts the sound with it, then calls `callback`.
    void Play(AudioObject& audioObject, const std::string& clipPath, std::function<void()> callback);
    // Gives the sound's source back to the pool and makes the record idle.
    void SetAudioDone(AudioObject& audioObject);
    // Reapplies the volume settings to every playing sound.
    void RefreshVolume();

private:
    friend class AudioObject;

    // Frees the record for a fresh play; a sound that fades on stop keeps fading on its old source,
    // which returns to the pool when the fade ends.
    void ReleaseForRestart(AudioObject& audioObject);
    void FadeOutAndFree(engine::Handle<engine::AudioSource> source, float seconds);
    void Free(engine::AudioSource& source);

    GameContext& context_;
};

}  // namespace splurge
