/*
 * Drives single sound records through the game's audio manager and checks when they start, pause,
 * stop and give their sources back. A record is first configured with a manager and a clip, then
 * played, and simulated seconds carry it through its delays. The game state decides whether sounds
 * that follow the pause advance, while the others run on. The last tests copy records, alone and
 * inside a scene template, to see which state a copy takes over and which group it refers to.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "audio/AudioTestSupport.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioObject.h"
#include "game/audio/AudioObjectGroup.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

using audiotest::AudioTest;

TEST_F(AudioTest, RecordWithoutAClipPlaysNothing) {
    AudioObject a;
    a.audioManager = &audio();
    a.Play();
    EXPECT_FALSE(a.IsPlaying());
    // The count takes in pooled sources too, so zero means that none was even created for the
    // failed play.
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(AudioTest, RandomClipIsDrawnFromTheSecondStreamAndReportedAsTheClip) {
    AudioObject a;
    a.audioManager = &audio();
    a.audioClips = {Clip(1, "a"), Clip(1, "b"), Clip(1, "c")};
    Expand::SetRandomSeed(1);
    // Both streams get the same seed. At the end the first must still equal its snapshot, while
    // the second must have moved away from it.
    Expand::SetRandomSeed2TrueRandom(1);
    const engine::Random::State firstStream = Expand::staticRandomState;
    std::set<std::string> chosen;
    for (int i = 0; i < 12; ++i) {
        a.Play();
        ASSERT_NE(a.audioClip, nullptr);
        EXPECT_NE(std::find(a.audioClips.begin(), a.audioClips.end(), a.audioClip), a.audioClips.end());
        EXPECT_EQ(a.audioSource->clip(), a.audioClip);
        chosen.insert(a.audioClip->name());
    }
    // Twelve draws from three clips need to give just two different names, so the check does not
    // depend on every clip turning up.
    EXPECT_GE(chosen.size(), 2u);
    EXPECT_EQ(Expand::staticRandomState, firstStream);
    EXPECT_NE(Expand::trueRandomState, firstStream);
}

TEST_F(AudioTest, ChildrenPlayAfterTheirOwnDelaysAndStopWithTheParent) {
    AudioObject parent;
    Configure(parent, 3, AudioLoopType::Loop);
    // The children are sized before references to them are taken, since a later resize could move
    // them and leave the references dangling.
    parent.childAudioObjects.resize(2);
    AudioObject& now = parent.childAudioObjects[0];
    AudioObject& later = parent.childAudioObjects[1];
    Configure(now, 3);
    Configure(later, 3);
    later.dely = 0.5f;

    parent.Play();
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(now.IsPlaying());
    EXPECT_FALSE(later.IsPlaying());
    // 0.6 seconds pass the later child's delay of 0.5, and the 3-second clips are still far from
    // their end.
    Seconds(0.6);
    EXPECT_TRUE(later.IsPlaying());

    parent.Stop();
    EXPECT_TRUE(Released(parent));
    EXPECT_TRUE(Released(now));
    EXPECT_TRUE(Released(later));
    // One source each for the parent and its two children is back in the pool, ready for reuse.
    EXPECT_EQ(audio().freeAudios.size(), 3u);
}

TEST_F(AudioTest, PlayWithAnExtraDelayWaitsBothAndLeavesTheChildren) {
    AudioObject parent;
    Configure(parent, 3);
    parent.dely = 0.2f;
    parent.childAudioObjects.resize(1);
    Configure(parent.childAudioObjects[0], 3);
    parent.Play(0.3f);
    // The two delays add up to 0.2 + 0.3 = 0.5 seconds: the record still waits at 0.4 and sounds
    // at 0.6.
    Seconds(0.4);
    EXPECT_FALSE(parent.IsPlaying());
    Seconds(0.2);
    EXPECT_TRUE(parent.IsPlaying());
    // The child has no delay of its own, so its silence shows that this form of Play starts the
    // parent alone.
    EXPECT_FALSE(parent.childAudioObjects[0].IsPlaying());
}

TEST_F(AudioTest, DelaysRunInGameTimeOnlyForSoundsThatFollowThePause) {
    // Pausing sets the time scale to 0, so a delay counted in game time stands still from here on.
    gm().ChangeGameState(GameState::Pause);
    AudioObject follower;
    Configure(follower, 3);
    follower.pauseOnGamePause = true;
    follower.dely = 0.5f;
    AudioObject plain;
    Configure(plain, 3);
    plain.dely = 0.5f;
    follower.Play();
    plain.Play();
    // The plain sound starts after 0.5 of these 2 seconds and is then about 1.5 seconds into its
    // 3-second clip, so it is still playing.
    Seconds(2);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(follower.IsPlaying());
    gm().ChangeGameState(GameState::Gaming);
    // The follower used up none of its delay during the pause, so it needs the full 0.5 seconds of
    // game time now.
    Seconds(0.6);
    EXPECT_TRUE(follower.IsPlaying());
    EXPECT_TRUE(follower.audioSource->isPlaying());
}

TEST_F(AudioTest, PauseFollowingSoundsPauseOnPauseAndResumeOnGamingOnly) {
    gm().ChangeGameState(GameState::Gaming);
    // Baseline for the subscriptions: playing both sounds adds one handler, for the follower, and
    // stopping it must bring the count back here.
    const std::size_t handlers = ctx().OnGameStateChange.Count();
    AudioObject follower;
    Configure(follower, 3, AudioLoopType::Loop);
    follower.pauseOnGamePause = true;
    AudioObject plain;
    Configure(plain, 3, AudioLoopType::Loop);
    follower.Play();
    plain.Play();
    EXPECT_EQ(ctx().OnGameStateChange.Count(), handlers + 1);
    Seconds(0.5);

    gm().ChangeGameState(GameState::Pause);
    EXPECT_TRUE(follower.audioSource->isPaused());
    EXPECT_TRUE(plain.audioSource->isPlaying());
    const float followerTimer = follower.playTimer;
    const float plainTimer = plain.playTimer;
    Seconds(1);
    // The paused timer must match exactly, while the running one gets a small tolerance because
    // time advances in whole frames.
    EXPECT_EQ(follower.playTimer, followerTimer);
    EXPECT_NEAR(plain.playTimer - plainTimer, 1.0f, 0.02f);

    // Leaving the pause is not enough to resume: in the title state the follower stays paused
    // until the game runs.
    gm().ChangeGameState(GameState::Title);
    EXPECT_TRUE(follower.audioSource->isPaused());
    gm().ChangeGameState(GameState::Gaming);
    EXPECT_TRUE(follower.audioSource->isPlaying());

    gm().ChangeGameState(GameState::Pause);
    follower.Play();  // a sound started while paused starts paused
    EXPECT_TRUE(follower.audioSource->isPaused());
    follower.Stop();
    EXPECT_EQ(ctx().OnGameStateChange.Count(), handlers);
}

TEST_F(AudioTest, CopiesKeepTheSettingsAndStartIdle) {
    AudioObject a;
    Configure(a, 3);
    a.volume = 0.3f;
    a.childAudioObjects.resize(1);
    a.Play();
    // The copy is taken while the original sounds, so it shows that the settings are copied but
    // the source and the playing state are not.
    AudioObject copy = a;
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_FALSE(copy.audioSource);
    EXPECT_EQ(copy.volume, 0.3f);
    EXPECT_EQ(copy.audioClip, a.audioClip);
    EXPECT_EQ(copy.childAudioObjects.size(), 1u);
    EXPECT_TRUE(a.IsPlaying());

    AudioObject other;
    // Assignment replaces the settings as well: the volume goes from 0.3 to the default of 1.
    a = other;  // a record given new settings stops its old sound
    EXPECT_TRUE(Released(a));
    EXPECT_EQ(a.volume, 1.0f);
}

// A component that carries a sound record, so that a template can hold one. Members() pairs the
// field's name with its member pointer, which describes the field to the engine.
struct SoundHolder final : engine::ComponentT<SoundHolder> {
    using Definition = SoundHolder;
    AudioObject sound;
    static constexpr auto Members() { return std::tuple{engine::Member{"sound", &SoundHolder::sound}}; }
};

TEST_F(AudioTest, ACopiedObjectsSoundsUseTheCopiedGroup) {
    engine::GameObject& tpl = engine->scene().CreateTemplate("Enemy");
    auto& group = tpl.AddComponent<AudioObjectGroup>();
    auto& holder = tpl.AddComponent<SoundHolder>();
    holder.sound.audioObjectGroup = group;
    holder.sound.childAudioObjects.resize(1);
    // The nested record refers to the group as well, so the copy has to redirect references inside
    // child records and not just at the top level.
    holder.sound.childAudioObjects[0].audioObjectGroup = group;

    engine::GameObject& copy = engine->scene().Instantiate(tpl);
    auto* copiedGroup = copy.GetComponent<AudioObjectGroup>();
    const AudioObject& sound = copy.GetComponent<SoundHolder>()->sound;
    EXPECT_EQ(sound.audioObjectGroup.get(), copiedGroup);
    EXPECT_EQ(sound.childAudioObjects[0].audioObjectGroup.get(), copiedGroup);
}

}  // namespace
}  // namespace splurge
