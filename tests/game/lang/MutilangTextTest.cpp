/*
 * Checks the component that writes a looked-up text into a label. It acts when the first frame
 * runs, so the text element, key and arguments can be set after AddComponent, as long as that
 * happens before the frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/lang/MutilangText.h"
#include "support/StandInGame.h"

namespace splurge {
namespace {

TEST(MutilangTextTest, SetsTheTranslationBeforeTheFirstFrame) {
    struct Case {
        const char* args;
        const char* text;
    } cases[] = {{"Bob", "你好Bob"}, {"", "你好{0}"}};
    for (const Case& c : cases) {
        testing::StandInGame game;
        game.UseTable(R"([{"key": "greet", "cn": "你好{0}"}])");
        engine::GameObject& label = game.engine.scene().CreateGameObject("Label");
        auto& text = label.AddComponent<engine::Text>("placeholder");
        auto& lang = label.AddComponent<MutilangText>(game.lang());
        lang.Text = text;
        lang.Key = "greet";
        lang.args = c.args;
        // Adding and filling in the component must not change the label yet; the frame below does.
        EXPECT_EQ(text.text(), "placeholder");
        game.Frames(1);
        EXPECT_EQ(text.text(), c.text) << c.args;
    }
}

TEST(MutilangTextTest, WithoutATextElementNothingHappens) {
    testing::StandInGame game;
    game.UseTable(R"([{"key": "greet", "cn": "你好"}])");
    auto& lang = game.engine.scene().CreateGameObject("Label").AddComponent<MutilangText>(game.lang());
    lang.Key = "greet";
    game.Frames(1);
    // An empty column shows that the lookup itself was skipped, not just its result.
    EXPECT_TRUE(game.lang().LangConfigDic.empty());
}

}  // namespace
}  // namespace splurge
