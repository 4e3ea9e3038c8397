/*
 * Takes a sound record from request to release. Play, at once or after a wait, reaches DoPay,
 * which asks the group and then the manager; the manager calls back InvokePlayByManager with a
 * source. Stop ends in AudioManager::SetAudioDone, directly or after a fade, and that resets the
 * record through ForgetPlay. Waits, fades and the pause handler hold a weak pointer to self_, so
 * they do nothing once the record is destroyed.
 */
#include "game/audio/AudioObject.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioObjectGroup.h"
#include "game/context/GameContext.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

constexpr float kMusicRefreshFactor = 0.7f;

}  // namespace

// The record is the sole lasting owner of self_, so weak pointers to it expire with the record.
AudioObject::AudioObject() : self_(std::make_shared<AudioObject* const>(this)) {}

// The copy gets its own self_; references to the source record never lead to it. There is no move
// constructor, so a growing vector of records also copies, and its elements come out idle.
AudioObject::AudioObject(const AudioObject& other)
    : AudioObjectSettings(other), self_(std::make_shared<AudioObject* const>(this)) {}

AudioObject& AudioObject::operator=(const AudioObject& other) {
    if (this == &other) return *this;
    // Must run before the settings change, since it may need the old audioManager. self_ is kept,
    // so existing references to this record stay valid.
    Release();
    AudioObjectSettings::operator=(other);
    return *this;
}

AudioObject::~AudioObject() {
    Release();
}

void AudioObject::Release() {
    // audioManager is a public setting and may have changed since the sound started, so the
    // manager that lists the record comes first.
    if (AudioManager* manager = playingIn_ ? playingIn_ : audioManager)
        manager->SetAudioDone(*this);
    else
        ForgetPlay();
}

// Does not return the source; a caller that wants it pooled must do so before.
void AudioObject::ForgetPlay() {
    playingIn_ = nullptr;
    playTimer = 0;
    isPlayDone = false;
    isPlaying = false;
    audioSource.Reset();
    pauseToken_ = 0;
    // A stop fade left running would end the record's next play when it completes.
    stopFade_.Kill();
    fading_ = false;
}

void AudioObject::Play() {
    if (dely == 0)
        DoPay();
    else
        PlayAfter(dely);
    // The children start even when this sound is refused or has no clip. Their delays count from
    // now: with dely 1 here and 0.2 on a child, the child is heard 0.8 s earlier.
    for (AudioObject& child : childAudioObjects) child.Play();
}

void AudioObject::Play(float extraDelay) {
    PlayAfter(dely + extraDelay);
}

// Hosted by the game manager's object, so that the wait outlives a hidden caller; it runs in game
// time for sounds that follow the pause.
void AudioObject::PlayAfter(float seconds) {
    if (!audioManager) return;
    std::weak_ptr<AudioObject* const> self = self_;
    audioManager->context().Invoke(engine::WaitForSeconds{seconds, !pauseOnGamePause}, [self] {
        if (auto p = self.lock()) (*p)->DoPay();
    });
}

void AudioObject::DoPay() {
    AudioManager* manager = audioManager;
    if (!manager || !HaveClip()) return;
    // Asked before the running play is released, so a refused restart leaves that play alone.
    if (AudioObjectGroup* group = audioObjectGroup.get(); group && !group->CanPlay(*this)) return;
    if (isPlaying) {
        for (AudioObject& child : childAudioObjects) child.Stop();
        // Must precede the manager's Play, which would cut the old source off without its fade.
        manager->ReleaseForRestart(*this);
    }
    // An earlier fade may have left the factor at 0.
    runtimeVolume = 1;
    manager->Play(*this);
    if (pauseOnGamePause) {
        // 0 means not subscribed; SetAudioDone removes the subscription when the play ends.
        if (pauseToken_ == 0) {
            std::weak_ptr<AudioObject* const> self = self_;
            pauseToken_ = manager->context().OnGameStateChange.Add([self] {
                if (auto p = self.lock()) (*p)->RefreshPauseState();
            });
        }
        // The game may already be paused when the sound starts. This needs the source, so it
        // follows the manager's Play.
        RefreshPauseState();
    }
}

// Expects a record that is not in playingAudios, which AudioManager::Play sees to.
void AudioObject::InvokePlayByManager(AudioManager& manager, engine::AudioSource& source) {
    audioManager = &manager;
    isPlayDone = false;
    playTimer = 0;
    manager.playingAudios.push_back(this);
    playingIn_ = &manager;
    audioSource = source;
    // The pick is stored in audioClip because the manager times the play by that clip's length.
    if (!audioClips.empty()) audioClip = Expand::GetRandom(audioClips, false);
    const SettingData& settings = manager.context().settingData;
    const double setting = audioType == AudioType::Music ? settings.musicVolume : settings.soundVolume;
    source.SetClip(audioClip);
    source.SetVolume(volume * static_cast<float>(setting));
    source.SetPitch(speed);
    source.SetLoop(loopType == AudioLoopType::Loop);
    source.SetTime(customStartTime);
    source.SetPanStereo(stereo);
    source.Play();
    isPlaying = true;
}

void AudioObject::Stop() {
    for (AudioObject& child : childAudioObjects) child.Stop();
    AudioManager* manager = audioManager;
    if (!manager) {
        ForgetPlay();
        return;
    }
    // A fade already under way keeps its end time; stopping again does not restart it.
    if (isPlaying && fadeStopTime > 0) {
        // The manager calls Stop every frame while a finished sound fades, so this return is taken
        // often.
        if (fading_) return;
        fading_ = true;
        std::weak_ptr<AudioObject* const> self = self_;
        // Until the fade ends the record stays listed and isPlaying, so its group still counts it.
        stopFade_ = FadeTo(0, fadeStopTime, [self, manager] {
            if (auto p = self.lock()) manager->SetAudioDone(**p);
        });
        return;
    }
    manager->SetAudioDone(*this);
}

void AudioObject::SetSpeed(float value) {
    speed = value;
    if (engine::AudioSource* source = audioSource.get()) source->SetPitch(value);
}

void AudioObject::RefreshVolume() {
    engine::AudioSource* source = audioSource.get();
    if (!source || !audioManager) return;
    const SettingData& settings = audioManager->context().settingData;
    const float setting = audioType == AudioType::Music
                              ? static_cast<float>(settings.musicVolume) * kMusicRefreshFactor
                              : static_cast<float>(settings.soundVolume);
    // Music with factor 0.5, volume 0.8 and setting 1 gives 0.5 × 0.8 × 0.7 = 0.28.
    source->SetVolume(runtimeVolume * volume * setting);
}

void AudioObject::RefreshPauseState() {
    engine::AudioSource* source = audioSource.get();
    if (!source || !audioManager) return;
    // States other than these two leave the source as it is.
    const GameState state = audioManager->context().currentGameState;
    if (state == GameState::Pause)
        source->Pause();
    else if (state == GameState::Gaming && isPlaying)
        source->UnPause();
}

void AudioObject::TweenAudioVolume(float target, float seconds, std::function<void()> callback) {
    // Leaves fading_ alone: a sound faded to 0 this way keeps playing and keeps its source.
    FadeTo(target, seconds, std::move(callback));
}

// Moves runtimeVolume rather than the source's volume, so a settings change during the fade still
// counts. The callback is dropped if the record is gone by the end.
engine::Tween AudioObject::FadeTo(float target, float seconds, std::function<void()> callback) {
    std::weak_ptr<AudioObject* const> self = self_;
    return engine::TweenManager::Current()
        .To(
            [self] {
                auto p = self.lock();
                return p ? (*p)->runtimeVolume : 0.0f;
            },
            [self](float v) {
                if (auto p = self.lock()) {
                    (*p)->runtimeVolume = v;
                    (*p)->RefreshVolume();
                }
            },
            target, seconds)
        .SetRealtime()
        .OnComplete([self, callback = std::move(callback)] {
            if (self.lock() && callback) callback();
        });
}

}  // namespace splurge
