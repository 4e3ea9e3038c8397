/*
 * Tracks enabled sources through handles, moves their time forward in Update and sums their sound
 * in Mix. The two are independent: Update decides when a source has ended, while Mix reads from
 * each source's own cursor and stores it back, so successive buffers join up. Sources add into a
 * shared buffer, which is cleared before and clamped after.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSystem::Register(AudioSource& source) {
    Handle<AudioSource> h(source);
    // A source listed twice would advance at double speed and be mixed twice.
    if (std::find(sources_.begin(), sources_.end(), h) == sources_.end()) sources_.push_back(h);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, Handle<AudioSource>(source));
}

void AudioSystem::Update(float unscaledDeltaTime) {
    // Handles that no longer refer to a source go first, because the loop below dereferences the
    // rest unchecked. Advance may stop a source but does not unregister it, so the list stays
    // unchanged during the loop.
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
    for (auto& h : sources_) h->Advance(unscaledDeltaTime);
}

void AudioSystem::Mix(float* out, int frames, int outChannels, int outRate) {
    if (!out || frames <= 0 || outChannels <= 0) return;
    // MixSource adds to the buffer, so it must start at zero. Clearing before the rate check also
    // means a bad rate yields silence and not stale data.
    std::fill(out, out + static_cast<std::size_t>(frames) * outChannels, 0.0f);
    if (outRate <= 0) return;
    for (auto& h : sources_) {
        AudioSource* s = h.get();
        if (s && s->isPlaying() && s->def_.clip && !s->def_.mute)
            MixSource(*s, out, frames, outChannels, outRate);
    }
    // Clamping waits until the full sum is known, so loud sources of opposite sign can still
    // cancel out.
    for (std::size_t i = 0, n = static_cast<std::size_t>(frames) * outChannels; i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::MixSource(AudioSource& s, float* out, int frames, int outChannels, int outRate) {
    const AudioClip& clip = *s.def_.clip;
    const int clipFrames = clip.frames();
    if (clipFrames == 0 || s.def_.volume <= 0) return;
    const float* samples = clip.samples().data();
    const int channels = clip.channels();
    const double length = clipFrames;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output steps by 0.5,
    // so every second output frame falls between two samples.
    const double step = std::max(s.def_.pitch, 0.0f) * clip.frequency() / static_cast<double>(outRate);
    // Balance: the far side fades out linearly while the near side stays at full volume.
    const float left = s.def_.volume * std::min(1.0f, 1.0f - s.def_.panStereo);
    // At volume 1 and pan 0.5, left is min(1, 0.5) = 0.5 and right is min(1, 1.5) = 1.
    const float right = s.def_.volume * std::min(1.0f, 1.0f + s.def_.panStereo);
    double pos = s.mixCursor_;
    for (int i = 0; i < frames; ++i) {
        if (pos >= length) {
            if (!s.def_.loop) break;
            pos = std::fmod(pos, length);
        }
        const int i0 = static_cast<int>(pos);
        // The last frame blends into frame 0 when looping, which avoids a jump at the seam;
        // otherwise it blends with itself, so nothing is read past the end.
        const int i1 = i0 + 1 < clipFrames ? i0 + 1 : (s.def_.loop ? 0 : i0);
        const float frac = static_cast<float>(pos - i0);
        auto sample = [&](int c) {
            float a = samples[i0 * channels + c], b = samples[i1 * channels + c];
            return a + (b - a) * frac;
        };
        const float l = sample(0);
        const float r = channels == 2 ? sample(1) : l;
        float* frame = out + static_cast<std::size_t>(i) * outChannels;
        // Mono output averages both sides and ignores the pan. With more than two output channels,
        // the first two get the sound and the others stay as they were.
        if (outChannels == 1) {
            frame[0] += s.def_.volume * 0.5f * (l + r);
        } else {
            frame[0] += left * l;
            frame[1] += right * r;
        }
        pos += step;
    }
    s.mixCursor_ = pos;
}

}  // namespace engine
