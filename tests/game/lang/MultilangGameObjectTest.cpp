/*
 * Checks that enabling a component switches on the object for the language in force and switches
 * the others off. The fixture sets up one object for each of two languages and a fallback, and
 * each test changes the language while the holder is off. Enabling the holder then triggers the
 * choice, which is read from the objects' active flags.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/lang/MultilangGameObject.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

class MultilangGameObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The holder is switched off while the items are filled in, so the next enabling works
        // with the complete list.
        holder.SetActive(false);
        switcher.mutilangGameObjectItems = {{"cn", cn}, {"en", en}};
        switcher.other = other;
    }

    // Enables the switcher again with `language` in force.
    void EnableWith(const char* language) {
        // Switching off first makes the later call a real change, even if an earlier round left
        // the holder on.
        holder.SetActive(false);
        game.context.settingData.language = language;
        holder.SetActive(true);
    }

    // Members are built in the order they are declared, so the game has to come first: the scene
    // and the objects below are taken from it.
    testing::StandInGame game;
    engine::Scene& scene = game.engine.scene();
    engine::GameObject& holder = scene.CreateGameObject("Holder");
    MultilangGameObject& switcher = holder.AddComponent<MultilangGameObject>(game.lang());
    engine::GameObject& cn = scene.CreateGameObject("CN");
    engine::GameObject& en = scene.CreateGameObject("EN");
    engine::GameObject& other = scene.CreateGameObject("Other");
};

TEST_F(MultilangGameObjectTest, ShowsTheCurrentLanguagesObjectEachTimeItIsEnabled) {
    struct Case {
        const char* language;
        bool cn, en, other;
    } cases[] = {{"cn", true, false, false},
                 {"en", false, true, false},
                 {"fr", false, false, true},
                 {"cn", true, false, false}};
    // The last row returns to the first language after the fallback was shown, so the choice must
    // also undo what earlier rounds switched on.
    for (const Case& c : cases) {
        EnableWith(c.language);
        EXPECT_EQ(cn.activeSelf(), c.cn) << c.language;
        EXPECT_EQ(en.activeSelf(), c.en) << c.language;
        EXPECT_EQ(other.activeSelf(), c.other) << c.language;
    }
}

TEST_F(MultilangGameObjectTest, WithoutItemsOtherIsShown) {
    switcher.mutilangGameObjectItems.clear();
    // Starting with the fallback off means that it can be active afterwards only if the switcher
    // turned it on.
    other.SetActive(false);
    EnableWith("cn");
    EXPECT_TRUE(other.activeSelf());
}

}  // namespace
}  // namespace splurge
