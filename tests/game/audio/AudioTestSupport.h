#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioObject.h"
#include "support/GameFixture.h"

namespace splurge::audiotest {

// The started game, a couple of frames in, with helpers for silent clips and the source pool.
class AudioTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frames(2);
    }
    AudioManager& audio() { return *ctx().audioManager; }

    static std::shared_ptr<engine::AudioClip> Clip(float seconds, std::string name = "tone") {
        return std::make_shared<engine::AudioClip>(
            std::move(name), 1, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f));
    }
    // A record played by the game's audio manager, with a silent clip of `clipSeconds`.
    void Configure(AudioObject& a, float clipSeconds, AudioLoopType loop = AudioLoopType::NonLoop) {
        a.audioManager = &audio();
        a.audioClip = Clip(clipSeconds);
        a.loopType = loop;
    }
    // Every audio source on the manager's object, pooled or playing.
    std::size_t SourceCount() {
        std::vector<engine::AudioSource*> sources;
        audio().gameObject->GetComponentsInChildren(sources, true);
        return sources.size();
    }
    bool InPool(const engine::AudioSource* source) {
        for (auto& h : audio().freeAudios)
            if (h.get() == source) return true;
        return false;
    }
    // Idle, without a source, and no longer watched by the manager.
    bool Released(const AudioObject& a) {
        for (AudioObject* p : audio().playingAudios)
            if (p == &a) return false;
        return !a.isPlaying && !a.audioSource;
    }
};

}  // namespace splurge::audiotest
