#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentT(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      panStereo_(other.panStereo_),
      mute_(other.mute_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPanStereo(float pan) {
    panStereo_ = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    SyncMixCursor();
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source");
        return;
    }
    if (time_ >= clip_->length()) time_ = 0;
    playing_ = true;
    paused_ = false;
    SyncMixCursor();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    SyncMixCursor();
}

void AudioSource::OnEnable() {
    if (AudioSystem::HasCurrent()) AudioSystem::Current().Register(*this);
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem::HasCurrent()) AudioSystem::Current().Unregister(*this);
}

void AudioSource::Advance(float seconds) {
    if (!isPlaying() || !clip_) return;
    const float length = clip_->length();
    if (length <= 0) {
        Stop();
        return;
    }
    time_ += seconds * std::max(pitch_, 0.0f);
    if (time_ < length) return;
    if (loop_)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

void AudioSource::SyncMixCursor() {
    mixCursor_ = clip_ ? static_cast<double>(time_) * clip_->frequency() : 0.0;
}

}  // namespace engine
