/*
 * Checks that a ChannelObject keeps its game object active only when the context's channel id is
 * among its names.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/ChannelObject.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

TEST(ChannelObjectTest, ShownOnlyForAListedChannel) {
    // The id is "Tap": an empty list hides the object, one match among several names is enough,
    // and "tap" fails because case counts.
    struct Case {
        std::vector<std::string> channels;
        bool on;
    } cases[] = {{{}, false}, {{"HYKB"}, false}, {{"HYKB", "Tap"}, true}, {{"tap"}, false}};
    for (const Case& c : cases) {
        testing::StandInGame game;
        game.context.channel.channelId = "Tap";
        engine::GameObject& object = game.engine.scene().CreateGameObject("Object");
        object.AddComponent<ChannelObject>(game.context).channelName = c.channels;
        EXPECT_TRUE(object.activeSelf());  // decided before the first frame, not on creation
        game.Frames(1);
        EXPECT_EQ(object.activeSelf(), c.on) << c.channels.size();
    }
}

}  // namespace
}  // namespace splurge
