/*
 * Checks how sound records borrow audio sources from the manager's pool and give them back. A
 * record takes a source when it plays and releases it at its end, after a stop or on destruction;
 * a fade keeps the source busy until it has run out. The tests advance time in small amounts
 * around each expected end and look at the record, the pool and the number of sources, which shows
 * whether sources are reused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioTestSupport.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

using audiotest::AudioTest;

TEST_F(AudioTest, FinishedSoundsGiveTheirSourceBack) {
    struct Case {
        const char* name;
        float speed;
        float customStopTime;
        AudioLoopType loop;
        double stillPlayingAt;
        double releasedAfter;  // further seconds
    };
    // Each pair of times brackets the expected end. At double speed a clip of 1 s ends at 0.5 s:
    // still playing at 0.45, released by 0.55. A custom stop time of 0.3 s ends even a loop.
    const Case cases[] = {
        {"clip length", 1, 0, AudioLoopType::NonLoop, 0.9, 0.2},
        {"clip length / pitch", 2, 0, AudioLoopType::NonLoop, 0.45, 0.1},
        {"custom stop time", 1, 0.3f, AudioLoopType::NonLoop, 0.25, 0.1},
        {"custom stop time on a loop", 1, 0.3f, AudioLoopType::Loop, 0.25, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioObject a;
        Configure(a, 1, c.loop);
        a.speed = c.speed;
        a.customStopTime = c.customStopTime;
        a.Play();
        // Kept apart from the record so that the same source can be examined after it has gone
        // back to the pool.
        engine::AudioSource* source = a.audioSource.get();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(&source->gameObject(), audio().gameObject.get());
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->pitch(), c.speed);
        Seconds(c.stillPlayingAt);
        EXPECT_TRUE(a.IsPlaying());
        Seconds(c.releasedAfter);
        EXPECT_TRUE(Released(a));
        EXPECT_TRUE(InPool(source));
        EXPECT_EQ(source->clip(), nullptr);
    }
    // Four records have played in turn, and all were served by the same source.
    EXPECT_EQ(SourceCount(), 1u);
    EXPECT_EQ(audio().gameObject->name(), "AudioManager");
    EXPECT_EQ(audio().gameObject->transform().parent(), &gm().transform());
}

TEST_F(AudioTest, ALoopWithoutStopTimePlaysUntilStopped) {
    AudioObject a;
    Configure(a, 0.5f, AudioLoopType::Loop);
    a.Play();
    engine::AudioSource* source = a.audioSource.get();
    // Six times the clip's length, so the sound has come round several times.
    Seconds(3);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(source->isPlaying());
    a.Stop();
    EXPECT_TRUE(Released(a));
    EXPECT_TRUE(InPool(source));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ReplayRestartsOnTheSourceThatWentBackToThePool) {
    AudioObject a;
    Configure(a, 2);
    a.customStartTime = 0.2f;
    a.Play();
    Seconds(0.5);
    engine::AudioSource* source = a.audioSource.get();
    // Started at 0.2 s and played for 0.5 s, the source stands near 0.7 s.
    EXPECT_GT(source->time(), 0.6f);
    // Without a fade the old source is free at once, so the replay gets the same one, back at the
    // custom start time. The record must not be listed twice.
    a.Play();
    EXPECT_EQ(a.audioSource.get(), source);
    EXPECT_FLOAT_EQ(source->time(), 0.2f);
    EXPECT_EQ(a.playTimer, 0.0f);
    EXPECT_EQ(audio().playingAudios, (std::vector<AudioObject*>{&a}));
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(AudioTest, ReplayOfAFadingSoundFadesTheOldSourceWhileTheNewOnePlays) {
    AudioObject a;
    Configure(a, 3);
    a.fadeStopTime = 0.5f;
    a.Play();
    Seconds(0.2);
    engine::AudioSource* old = a.audioSource.get();
    const float full = old->volume();
    // The old source is busy with its fade and cannot be reused, so the replay has to take a
    // second one.
    a.Play();
    engine::AudioSource* fresh = a.audioSource.get();
    ASSERT_NE(fresh, old);
    EXPECT_TRUE(old->isPlaying());
    Seconds(0.25);
    EXPECT_LT(old->volume(), full);
    EXPECT_GT(old->volume(), 0.0f);
    EXPECT_EQ(fresh->volume(), full);
    // 0.65 s after the replay the 0.5 s fade is over. Only the old source may be released; the
    // record keeps the fresh one.
    Seconds(0.4);
    EXPECT_TRUE(InPool(old));
    EXPECT_FALSE(old->isPlaying());
    EXPECT_EQ(old->clip(), nullptr);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(a.audioSource.get(), fresh);
    EXPECT_TRUE(fresh->isPlaying());
    EXPECT_EQ(fresh->volume(), full);
}

TEST_F(AudioTest, StopFadesOutOnceAndThenReleases) {
    AudioObject a;
    Configure(a, 1, AudioLoopType::Loop);
    a.fadeStopTime = 0.5f;
    a.Play();
    engine::AudioSource* source = a.audioSource.get();
    const float full = source->volume();
    a.Stop();
    // During the fade the record still counts as playing and holds its source.
    EXPECT_TRUE(a.IsPlaying());
    Seconds(0.25);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), full);
    a.Stop();  // a second stop keeps the running fade's end
    // 0.6 s after the first stop. Had the second stop begun a new fade, it would last until 0.75 s
    // and the checks below would fail.
    Seconds(0.35);
    EXPECT_TRUE(Released(a));
    EXPECT_TRUE(InPool(source));
}

TEST_F(AudioTest, AStopFadeNeverCutsALaterPlay) {
    AudioObject a;
    Configure(a, 3);
    a.fadeStopTime = 0.5f;
    a.Play();
    const float full = a.audioSource->volume();
    a.Stop();
    Seconds(0.1);
    a.Stop();
    a.Play();
    // Long enough for the fades of both stops to have run out, and well within the sound's 3 s, so
    // an early end could only come from a leftover fade.
    Seconds(0.7);
    ASSERT_TRUE(a.IsPlaying());
    EXPECT_EQ(a.audioSource->volume(), full);
}

TEST_F(AudioTest, VolumeRefreshAppliesTheSettingsWithTheMusicFactor) {
    ctx().settingData.soundVolume = 0.5;
    ctx().settingData.musicVolume = 0.8;
    AudioObject music;
    Configure(music, 5, AudioLoopType::Loop);
    music.audioType = AudioType::Music;
    music.volume = 0.5f;
    AudioObject sound;
    Configure(sound, 5);
    sound.volume = 0.5f;
    music.Play();
    sound.Play();
    // Volume of the record times its setting: 0.5 * 0.8 for music, 0.5 * 0.5 for the sound.
    EXPECT_FLOAT_EQ(music.audioSource->volume(), 0.4f);  // no music factor when it starts
    EXPECT_FLOAT_EQ(sound.audioSource->volume(), 0.25f);

    ctx().settingData.musicVolume = 0.6;
    ctx().settingData.soundVolume = 1;
    // Reaches sounds that are already playing. Music now gets the extra factor, 0.7 * 0.5 * 0.6 =
    // 0.21, and the other sound 0.5 * 1.
    ctx().ApplySetting(false);
    EXPECT_FLOAT_EQ(music.audioSource->volume(), 0.7f * 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(sound.audioSource->volume(), 0.5f);
}

TEST_F(AudioTest, ADestroyedPooledSourceIsLoggedAndReplaced) {
    AudioObject a;
    Configure(a, 1);
    a.Play();
    // A handle copied before the stop, as the source is needed once more after the record is done
    // with it.
    engine::Handle<engine::AudioSource> first = a.audioSource;
    a.Stop();
    // Destroys the source while it waits in the pool, so the next play comes upon a dead entry and
    // must make a new source.
    engine->scene().Destroy(*first);
    Frames(1);
    testsupport::LogCapture log;
    a.Play();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"audioSource不应为null 但为null"}));
    ASSERT_TRUE(a.audioSource);
    EXPECT_TRUE(a.audioSource->isPlaying());
}

TEST_F(AudioTest, DestroyingARecordGivesItsSourceBackAndDropsItsPendingPlay) {
    auto playing = std::make_unique<AudioObject>();
    Configure(*playing, 1, AudioLoopType::Loop);
    playing->Play();
    engine::AudioSource* source = playing->audioSource.get();
    auto waiting = std::make_unique<AudioObject>();
    Configure(*waiting, 1);
    // The delayed play is still pending when the record is destroyed; the 0.5 s below pass its due
    // time to show that nothing starts.
    waiting->dely = 0.2f;
    waiting->Play();
    playing.reset();
    waiting.reset();
    EXPECT_TRUE(audio().playingAudios.empty());
    EXPECT_TRUE(InPool(source));
    Seconds(0.5);
    EXPECT_TRUE(audio().playingAudios.empty());
    EXPECT_EQ(SourceCount(), 1u);
}

// A record that no longer names a manager (its settings replaced while it plays) still leaves the
// list of the manager it plays in when it is destroyed.
TEST_F(AudioTest, ARecordThatLostItsManagerLeavesItsManagersList) {
    auto record = std::make_unique<AudioObject>();
    Configure(*record, 1, AudioLoopType::Loop);
    record->Play();
    ASSERT_FALSE(Released(*record));
    // The destructor can no longer find the manager through this field, yet the manager must not
    // keep a pointer to a dead record.
    record->audioManager = nullptr;
    record.reset();
    EXPECT_TRUE(audio().playingAudios.empty());
}

TEST_F(AudioTest, PlayByPathLoadsTheClipStartsItAndCallsBack) {
    AudioObject a;
    int calls = 0;
    audio().Play(a, "Assets/Audio/click.wav", [&] { ++calls; });
    // Nothing plays yet: the clip arrives and the callback runs in the next frame.
    EXPECT_FALSE(a.IsPlaying());
    Frames(1);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(a.audioClip, nullptr);
    EXPECT_EQ(a.audioClip->name(), "click");
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_EQ(a.audioSource->clip(), a.audioClip);
}

TEST_F(AudioTest, PlayByPathOfAMissingClipCallsBackAndReleasesTheSource) {
    testsupport::LogCapture log;
    AudioObject a;
    int calls = 0;
    audio().Play(a, "Assets/Audio/none.wav", [&] { ++calls; });
    Frames(1);
    // The callback also comes when loading fails, so a caller waiting for it is not stuck.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a.audioClip, nullptr);
    // The release takes one more frame after the callback; the single source is then free again.
    Frames(1);
    EXPECT_TRUE(Released(a));
    EXPECT_EQ(audio().freeAudios.size(), 1u);
    EXPECT_EQ(SourceCount(), 1u);
}

}  // namespace
}  // namespace splurge
