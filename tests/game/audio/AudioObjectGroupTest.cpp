/*
 * Plays several looping or one-shot records through one group and counts which of them really
 * sound. The fixture's helpers create a group in the scene, tie a batch of records to it and only
 * then start them one by one. The first test reads the limit and the member list back from the
 * group, and the second destroys the group's object while members play. The records live in
 * vectors that the tests keep until their checks are done, because the manager's list of playing
 * sounds holds plain pointers to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio/AudioTestSupport.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioObjectGroup.h"

namespace splurge {
namespace {

class AudioObjectGroupTest : public audiotest::AudioTest {
protected:
    AudioObjectGroup& MakeGroup() {
        return engine->scene().CreateGameObject("Group").AddComponent<AudioObjectGroup>();
    }
    // `count` looping members of `group`, played one after the other.
    std::vector<AudioObject> PlayMembers(AudioObjectGroup& group, int count, AudioLoopType loop) {
        std::vector<AudioObject> members(count);
        for (AudioObject& m : members) {
            Configure(m, 5, loop);
            m.audioObjectGroup = group;
        }
        for (AudioObject& m : members) m.Play();
        return members;
    }
};

TEST_F(AudioObjectGroupTest, AdmitsOneMoreThanMaxPlayCountAndNoneWhenMuted) {
    struct Case {
        int maxPlayCount;
        bool mute;
        int tried;
        long playing;
        int maxAfter;
    };
    // With a limit of 2 and four tries, three sound at once. A limit of 0 reads back as 1 after
    // playing, so it admits two, just like the second row.
    const Case cases[] = {{0, false, 3, 2, 1}, {1, false, 3, 2, 1}, {2, false, 4, 3, 2}, {1, true, 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "maxPlayCount " << c.maxPlayCount << (c.mute ? ", muted" : ""));
        AudioObjectGroup& group = MakeGroup();
        group.maxPlayCount = c.maxPlayCount;
        group.mute = c.mute;
        // Moving the vector keeps the records where they are.
        std::vector<AudioObject> members = PlayMembers(group, c.tried, AudioLoopType::Loop);
        EXPECT_EQ(std::ranges::count_if(members, [](const AudioObject& m) { return m.IsPlaying(); }),
                  c.playing);
        EXPECT_EQ(group.maxPlayCount, c.maxAfter);
        // Membership follows tries, not sounds: in the third row all four records are listed
        // though three play. A muted group lists none.
        EXPECT_EQ(group.audioObjects.size(), c.mute ? 0u : static_cast<std::size_t>(c.tried));
    }
}

TEST_F(AudioObjectGroupTest, DestroyingTheGroupStopsItsLoopingMembersOnly) {
    AudioObjectGroup& group = MakeGroup();
    group.maxPlayCount = 3;
    std::vector<AudioObject> loops = PlayMembers(group, 1, AudioLoopType::Loop);
    std::vector<AudioObject> once = PlayMembers(group, 1, AudioLoopType::NonLoop);
    ASSERT_TRUE(loops[0].IsPlaying());
    ASSERT_TRUE(once[0].IsPlaying());
    // The group needs the following frame before its end is checked. Both clips last 5 seconds, so
    // the one-shot cannot have ended by itself.
    engine->scene().Destroy(group.gameObject());
    Frames(1);
    EXPECT_TRUE(Released(loops[0]));
    EXPECT_TRUE(once[0].IsPlaying());
}

}  // namespace
}  // namespace splurge
