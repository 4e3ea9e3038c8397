#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/ChannelObject.h"
#include "lang/StandInGame.h"

namespace splurge {
namespace {

TEST(ChannelObjectTest, ShownOnlyForAListedChannel) {
    struct Case {
        std::vector<std::string> channels;
        bool on;
    } cases[] = {{{}, false}, {{"HYKB"}, false}, {{"HYKB", "Tap"}, true}, {{"tap"}, false}};
    for (const Case& c : cases) {
        langtest::StandInGame game;
        game.gm.channel.channelId = "Tap";
        engine::GameObject& object = game.engine.scene().CreateGameObject("Object");
        object.AddComponent<ChannelObject>().channelName = c.channels;
        EXPECT_TRUE(object.activeSelf());  // decided before the first frame, not on creation
        game.Frames(1);
        EXPECT_EQ(object.activeSelf(), c.on) << c.channels.size();
    }
}

}  // namespace
}  // namespace splurge
