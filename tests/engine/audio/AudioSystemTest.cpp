/*
 * Checks how playing sources move through their clips and what they add to an output buffer. Two
 * calls drive a source: Update(seconds) moves its position by seconds times pitch, while Mix
 * renders frames and carries the position on from where the previous Mix left it. The fixture owns
 * an Engine, NewSource adds a speaker to that engine's scene, and the audio system then finds the
 * source without being handed it. Expected values come from clips simple enough to work out by
 * hand, chiefly a one-second clip of constant 0.5.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../assets/AssetTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// `frames` frames of a mono clip at `rate` Hz whose sample i is `value(i)`.
template <class F>
std::shared_ptr<AudioClip> MonoClip(int frames, int rate, F value) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = value(i);
    return std::make_shared<AudioClip>("clip", 1, rate, std::move(s));
}

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSource& NewSource(std::shared_ptr<AudioClip> clip) {
        AudioSource& s = engine.scene().CreateGameObject("speaker").AddComponent<AudioSource>();
        s.SetClip(std::move(clip));
        return s;
    }
    std::vector<float> Mix(int frames, int channels, int rate) {
        // The buffer starts at 99, so a sample that Mix leaves unwritten shows up; tests that
        // expect silence thus prove that zeros were written.
        std::vector<float> out(frames * channels, 99.0f);
        audio.Mix(out.data(), frames, channels, rate);
        return out;
    }

    Engine engine;
    // Members initialise in declaration order, so the engine exists before Current() is asked for
    // its audio system.
    AudioSystem& audio = AudioSystem::Current();
    std::shared_ptr<AudioClip> second = MonoClip(1000, 1000, [](int) { return 0.5f; });  // 1 s
};

}  // namespace

TEST_F(AudioSystemTest, AdvancesByPitchFromTheStartTime) {
    AudioSource& s = NewSource(second);
    s.SetPitch(2);
    s.SetTime(0.1f);
    s.Play();
    // 0.2 s at pitch 2 covers 0.4 s of the clip: 0.1 + 0.4 = 0.5.
    audio.Update(0.2f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-6);
}

TEST_F(AudioSystemTest, NonLoopingStopsAtTheEndAndLoopingWraps) {
    AudioSource& once = NewSource(second);
    AudioSource& looping = NewSource(second);
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    audio.Update(0.75f);
    // Together 1.25 s of a 1 s clip: the first source stops and rewinds to 0, the looping one
    // keeps the 0.25 s overshoot.
    audio.Update(0.5f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0);
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_NEAR(looping.time(), 0.25f, 1e-5);
}

TEST_F(AudioSystemTest, PauseHoldsThePosition) {
    AudioSource& s = NewSource(second);
    s.Play();
    audio.Update(0.25f);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // Time that passes during a pause adds nothing, so the position after UnPause is 0.25 + 0.25 =
    // 0.5.
    audio.Update(0.5f);
    EXPECT_NEAR(s.time(), 0.25f, 1e-6);
    s.UnPause();
    audio.Update(0.25f);
    EXPECT_NEAR(s.time(), 0.5f, 1e-6);
    s.Stop();
    EXPECT_EQ(s.time(), 0);
    EXPECT_FALSE(s.isPlaying() || s.isPaused());
}

TEST_F(AudioSystemTest, RunsInRealTimeAtTimeScaleZero) {
    AudioSource& s = NewSource(second);
    s.Play();
    engine.time().SetTimeScale(0);
    engine.RunFrame(0.02);
    engine.RunFrame(0.1);
    // Both frames count in full, 0.02 + 0.1, though scaled time stands still.
    EXPECT_NEAR(s.time(), 0.12f, 1e-5);
}

TEST_F(AudioSystemTest, DisablingStopsAndUnregisters) {
    AudioSource& s = NewSource(second);
    // A source counts as soon as it is added, before any Play.
    EXPECT_EQ(audio.sourceCount(), 1u);
    s.Play();
    s.gameObject().SetActive(false);
    EXPECT_EQ(audio.sourceCount(), 0u);
    EXPECT_FALSE(s.isPlaying());
    engine::testing::LogCapture log;
    s.Play();  // a disabled source does not start
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(log.Texts(LogType::Warning).size(), 1u);
    // Activating the object again lets the destruction be tested from the enabled state; the frame
    // that follows carries it out.
    s.gameObject().SetActive(true);
    engine.scene().Destroy(s.gameObject());
    engine.RunFrame(0.02);
    EXPECT_EQ(audio.sourceCount(), 0u);
}

TEST_F(AudioSystemTest, MixAppliesVolumeAndPan) {
    struct Case {
        float volume, pan, left, right;
    } cases[] = {
        {1.0f, 0.0f, 0.5f, 0.5f},
        {0.5f, 0.0f, 0.25f, 0.25f},
        {1.0f, -1.0f, 0.5f, 0.0f},
        {1.0f, 0.5f, 0.25f, 0.5f},
    };
    AudioSource& s = NewSource(second);
    // Pan lowers the opposite side and leaves the near side alone: at 0.5 the left gets 0.5 * (1 -
    // 0.5) = 0.25 and the right stays at 0.5. A centred mono clip reaches both sides undiminished.
    for (const Case& c : cases) {
        s.SetVolume(c.volume);
        s.SetPanStereo(c.pan);
        s.Play();
        auto out = Mix(4, 2, 1000);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(out[2 * i], c.left) << "volume " << c.volume << " pan " << c.pan;
            EXPECT_FLOAT_EQ(out[2 * i + 1], c.right) << "volume " << c.volume << " pan " << c.pan;
        }
    }
    s.SetMute(true);
    EXPECT_EQ(Mix(2, 2, 1000), std::vector<float>(4, 0.0f));
}

TEST_F(AudioSystemTest, MixResamplesContinuesAndEnds) {
    // Sample i is i / 10: linear interpolation reproduces the ramp exactly.
    AudioSource& s = NewSource(MonoClip(4, 100, [](int i) { return i / 10.0f; }));
    s.SetPitch(0.5f);
    s.Play();
    auto first = Mix(3, 1, 100);
    EXPECT_EQ(first.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(first[i], i * 0.05f, 1e-6);
    // The five positions are 1.5, 2, 2.5, 3 and 3.5. The last has no following frame to blend
    // with, so sample 3 (0.3) is held; the source then ends and the next Mix is silent.
    auto next = Mix(5, 1, 100);  // continues at frame 1.5, ends after frame 3 (position 3.5)
    std::vector<float> expected = {0.15f, 0.2f, 0.25f, 0.3f, 0.3f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(next[i], expected[i], 1e-6) << i;
    EXPECT_EQ(Mix(2, 1, 100), std::vector<float>(2, 0.0f));
}

TEST_F(AudioSystemTest, MixLoopsStereoClipsAndSumsSources) {
    auto stereo = std::make_shared<AudioClip>("st", 2, 100, std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f});
    AudioSource& a = NewSource(stereo);
    a.SetLoop(true);
    a.Play();
    // The clip has two frames, so the third output frame is frame 0 again and the next Mix starts
    // at frame 1.
    auto out = Mix(3, 2, 100);
    EXPECT_EQ(out, (std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f, 0.1f, -0.1f}));

    AudioSource& b = NewSource(second);
    b.Play();
    auto mono = Mix(1, 1, 100);  // a: frame 1 averaged to 0; b: 0.5
    EXPECT_FLOAT_EQ(mono[0], 0.5f);
    NewSource(second).Play();
    NewSource(second).Play();
    // The looping stereo source is back on frame 0, whose channels also average to 0, so the sum
    // is three times 0.5.
    EXPECT_FLOAT_EQ(Mix(1, 1, 100)[0], 1.0f);  // 1.5 clipped
}
