/*
 * Tests a component that switches its own object off when a rule about the channel or the running
 * platform holds. The main helper sets the rules on a switched-off object, switches it on and
 * reports whether it stayed on, so each check comes down to one boolean. The channel normally
 * comes from the shared game context, which the tests overwrite before each object is created. The
 * last test keeps one object alive to see what later decisions do to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/HideOrActiveByPlatform.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

class HideOrActiveByPlatformTest : public ::testing::Test {
protected:
    // Whether an object carrying the rules set by `setup` is still on after it was created.
    bool StaysOn(const std::function<void(HideOrActiveByPlatform&)>& setup) {
        engine::GameObject& object = game.engine.scene().CreateGameObject("Object");
        // The rules are set while the object is off, so that they are in place when switching it
        // on enables the component. Set on an active object, they could come after the decision.
        object.SetActive(false);
        setup(object.AddComponent<HideOrActiveByPlatform>(game.context));
        object.SetActive(true);
        return object.activeSelf();
    }

    static ChannelConfig Channel(const char* id) {
        ChannelConfig c;
        c.channelId = id;
        c.payType = ChannelConfig::PayType::AdOnly;
        c.isChinaChannel = true;
        c.needLogin = true;
        return c;
    }

    testing::StandInGame game;
};

TEST_F(HideOrActiveByPlatformTest, HideWhenNeedLoginHidesEveryChannelWithoutLogin) {
    for (const char* id : {"Tap", "HYKB", "Desktop", ""}) {
        for (bool needLogin : {false, true}) {
            game.context.channel = Channel(id);
            game.context.channel.needLogin = needLogin;
            // The expected value is needLogin itself: with the rule on, a channel with login keeps
            // the object and one without login hides it, whichever id it has.
            EXPECT_EQ(StaysOn([](HideOrActiveByPlatform& h) { h.hideWhenNeedLogin = true; }), needLogin)
                << id;
        }
    }
}

TEST_F(HideOrActiveByPlatformTest, EachRuleHidesWhenItHolds) {
    // The game manager's channel is "Tap", with ads, in China, with login, unless a case says otherwise.
    struct Case {
        const char* name = "";
        // An empty list leaves its rule off: the "no rules" case stays on although its list of
        // shown ids names nobody. The devices are compared with the platform the tests run on,
        // which "LinuxPlayer" matches.
        std::vector<std::string> hidden = {}, shown = {}, devices = {};
        bool notP2wHide = false, unchinaHide = false;
        bool subscription = false, outsideChina = false;
        // Null leaves the component without a channel of its own, and the context's channel
        // decides. When set, it wins: in the last case the context says "Tap", which is hidden,
        // but the component's own "HYKB" is not, so the object stays on.
        const char* ownChannel = nullptr;
        bool on = true;
    } cases[] = {
        {.name = "no rules", .on = true},
        {.name = "hidden id", .hidden = {"HYKB", "Tap"}, .on = false},
        {.name = "not a hidden id", .hidden = {"HYKB"}, .on = true},
        {.name = "shown id", .shown = {"Tap"}, .on = true},
        {.name = "not a shown id", .shown = {"HYKB"}, .on = false},
        {.name = "ids compare exactly", .shown = {"tap", "Ta"}, .on = false},
        {.name = "running platform", .devices = {"Android", "LinuxPlayer"}, .on = false},
        {.name = "other platform", .devices = {"Android"}, .on = true},
        {.name = "pay to win with ads", .notP2wHide = true, .on = true},
        {.name = "pay to win on subscription", .notP2wHide = true, .subscription = true, .on = false},
        {.name = "subscription without the rule", .subscription = true, .on = true},
        {.name = "outside China", .unchinaHide = true, .outsideChina = true, .on = false},
        {.name = "China", .unchinaHide = true, .on = true},
        {.name = "own record first", .hidden = {"Tap"}, .ownChannel = "HYKB", .on = true},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh channel, because the next lines change the pay type and
        // the China flag, and those changes would otherwise leak into the following cases.
        game.context.channel = Channel("Tap");
        if (c.subscription) game.context.channel.payType = ChannelConfig::PayType::Subscription;
        game.context.channel.isChinaChannel = !c.outsideChina;
        const bool on = StaysOn([&](HideOrActiveByPlatform& h) {
            h.hiddenPlatformIDs = c.hidden;
            h.showPlatformIDs = c.shown;
            h.deviceTypes = c.devices;
            h.notP2wHide = c.notP2wHide;
            h.unchinaHide = c.unchinaHide;
            if (c.ownChannel) h.channel = Channel(c.ownChannel);
        });
        EXPECT_EQ(on, c.on) << c.name;
    }
}

TEST_F(HideOrActiveByPlatformTest, DecidesAgainWhenEnabledButNeverShows) {
    game.context.channel = Channel("Tap");
    engine::GameObject& object = game.engine.scene().CreateGameObject("Object");
    // The object is active here, so the rule arrives after the component. That does no harm, since
    // the channel "Tap" is not in the list and the object stays on either way.
    object.AddComponent<HideOrActiveByPlatform>(game.context).hiddenPlatformIDs = {"HYKB"};
    ASSERT_TRUE(object.activeSelf());

    game.context.channel.channelId = "HYKB";
    // Going off and on enables the component again, and it now finds the new id in its hidden
    // list.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(object.activeSelf());

    // The rule no longer holds, yet Refresh leaves the object off. A decision can hide but not
    // show, so whoever wants the object back must switch it on.
    game.context.channel.channelId = "Tap";
    object.GetComponent<HideOrActiveByPlatform>()->Refresh();
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace splurge
