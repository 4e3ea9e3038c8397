/*
 * Holds the playback state of one source and keeps two positions: the time in seconds, moved by
 * Advance, and the mixer's cursor in clip frames, moved by mixing. Playing, stopping and seeking
 * set the cursor from the time; ordinary advancing leaves it alone, so the output stays
 * continuous. Enabling registers the source with the current AudioSystem, and disabling stops and
 * unregisters it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again returns early, so playback goes on undisturbed.
    if (clip == def_.clip) return;
    Stop();
    def_.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    def_.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPanStereo(float pan) {
    def_.panStereo = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::SetTime(float seconds) {
    const float length = def_.clip ? def_.clip->length() : 0.0f;
    // NaN would pass through std::clamp unchanged, so non-finite input becomes 0. Without a clip
    // the length is 0, and so is the time.
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    SyncMixCursor();
}

void AudioSource::Play() {
    if (!def_.clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source");
        return;
    }
    // A source moved to the very end starts over; otherwise the next Advance would finish it at
    // once.
    if (time_ >= def_.clip->length()) time_ = 0;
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
    if (!isPlaying() || !def_.clip) return;
    const float length = def_.clip->length();
    if (length <= 0) {
        Stop();
        return;
    }
    time_ += seconds * std::max(def_.pitch, 0.0f);
    if (time_ < length) return;
    // With a 2 second clip, a time of 2.5 wraps to 0.5 and keeps the overshoot. The mixer wraps
    // its own cursor, so no sync is needed here.
    if (def_.loop)
        time_ = std::fmod(time_, length);
    else
        Stop();
}

void AudioSource::SyncMixCursor() {
    mixCursor_ = def_.clip ? static_cast<double>(time_) * def_.clip->frequency() : 0.0;
}

}  // namespace engine
