/*
 * Lends pooled audio sources to sound records and takes them back. Play finds a source and lets
 * the record start itself on it, which enters the record in playingAudios; OnUpdate times the
 * entries and stops finished ones, and SetAudioDone undoes the loan. Init must come before the
 * first play, since new sources are added to the object it creates.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioObject.h"
#include "game/context/GameContext.h"
#include "game/pool/AssetsManager.h"

namespace splurge {

// Records outlive the manager only at shutdown; they must not keep pointing at it.
AudioManager::~AudioManager() {
    for (AudioObject* a : playingAudios) a->ForgetPlay();
    // Init registered both handlers with this as owner; they capture it and must go with it.
    context_.OnUpdate.RemoveOwner(this);
    context_.settingData.OnRefreshSettingEvent.RemoveOwner(this);
}

void AudioManager::Init() {
    engine::GameObject& host = *context_.host;
    gameObject = host.scene().CreateGameObject("AudioManager", &host.transform());
    context_.OnUpdate.Add([this] { OnUpdate(); }, this);
    context_.settingData.OnRefreshSettingEvent.Add([this] { RefreshVolume(); }, this);
}

void AudioManager::OnUpdate() {
    doneAudios.clear();
    const engine::Time& time = engine::Time::Current();
    for (AudioObject* a : playingAudios) {
        // Sounds that ignore the game pause are timed in unscaled time.
        a->playTimer += a->pauseOnGamePause ? time.deltaTime() : time.unscaledDeltaTime();
        if (a->loopType == AudioLoopType::NonLoop) {
            // A 3 s clip at speed 1.5 is done after 2 s; without a clip the sound is done on the
            // first update.
            const float length = a->audioClip ? a->audioClip->length() : 0.0f;
            a->isPlayDone = a->playTimer >= length / a->speed;
        }
        // Overrides the clip's length both ways, and is the only way a looping sound ends here.
        if (a->customStopTime > 0) a->isPlayDone = a->playTimer >= a->customStopTime;
        if (a->isPlayDone) doneAudios.push_back(a);
    }
    // Stopping edits playingAudios, so it has to wait until the loop over that list is over. A
    // record may be stopped twice, as itself and as a child; the second time it has no source left
    // to free.
    for (AudioObject* a : doneAudios) a->Stop();
    doneAudios.clear();  // no pointer to a record is kept between frames
}

engine::AudioSource* AudioManager::GetFreeAudioSource() {
    for (;;) {
        engine::AudioSource* source = nullptr;
        if (!freeAudios.empty()) {
            source = freeAudios.back().get();
            // The entry leaves the pool even if its source is gone, so each retry shortens the
            // list and the loop ends.
            freeAudios.pop_back();
        } else if (engine::GameObject* go = gameObject.get()) {
            source = &go->AddComponent<engine::AudioSource>();
        } else {
            return nullptr;
        }
        if (source) return source;
        // A pooled source was destroyed by someone else.
        engine::Log::Error("audioSource不应为null 但为null");
    }
}

void AudioManager::Play(AudioObject& audioObject) {
    // Starting appends to playingAudios without looking, so a playing record must leave the list
    // first.
    if (audioObject.isPlaying) SetAudioDone(audioObject);
    if (engine::AudioSource* source = GetFreeAudioSource()) audioObject.InvokePlayByManager(*this, *source);
}

void AudioManager::Play(AudioObject& audioObject, const std::string& clipPath,
                        std::function<void()> callback) {
    // The record may be destroyed while the clip loads; the clip is then dropped, but the callback
    // still runs.
    AudioObjectRef ref = audioObject.ref();
    context_.assets->LoadAssets<engine::AudioClip>(
        clipPath,
        [this, ref, callback = std::move(callback)](std::shared_ptr<engine::AudioClip> clip) {
            if (AudioObject* record = ref.get()) {
                record->audioClip = std::move(clip);
                // Goes straight to the source: the delay, the group's limit and the children
                // belong to AudioObject::Play and are not applied.
                Play(*record);
            }
            if (callback) callback();
        },
        false);
}

// Harmless on an idle record. ForgetPlay comes last because it clears the source handle and the
// pause token that the steps before it need.
void AudioManager::SetAudioDone(AudioObject& a) {
    std::erase(playingAudios, &a);
    if (engine::AudioSource* source = a.audioSource.get()) Free(*source);
    if (a.pauseToken_ != 0) context_.OnGameStateChange.Remove(a.pauseToken_);
    a.ForgetPlay();
}

void AudioManager::Free(engine::AudioSource& source) {
    source.Stop();
    freeAudios.emplace_back(source);
    source.SetClip(nullptr);
}

void AudioManager::RefreshVolume() {
    for (AudioObject* a : playingAudios) a->RefreshVolume();
}

void AudioManager::ReleaseForRestart(AudioObject& a) {
    if (!(a.fadeStopTime > 0)) {
        SetAudioDone(a);
        return;
    }
    // With the handle taken out of the record, SetAudioDone does not pool the source, so no other
    // sound can borrow it while it fades.
    engine::Handle<engine::AudioSource> fading = a.audioSource;
    a.audioSource.Reset();
    SetAudioDone(a);
    FadeOutAndFree(fading, a.fadeStopTime);
}

void AudioManager::FadeOutAndFree(engine::Handle<engine::AudioSource> source, float seconds) {
    engine::AudioSource* s = source.get();
    if (!s) return;
    // Starts from the source's present volume and runs in real time, so a game pause does not hold
    // it up.
    engine::TweenManager::Current()
        .To(
            *s, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, 0.0f,
            seconds)
        .SetRealtime()
        .OnComplete([this, source] {
            if (source) Free(*source);
        });
}

}  // namespace splurge
