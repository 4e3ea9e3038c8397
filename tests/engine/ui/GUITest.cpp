/*
 * Runs whole engine frames to check that labels drawn from OnGUI last for one pass: each frame's
 * list starts afresh, and a disabled component adds nothing to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// A component with no hook but OnGUI.
struct Caption final : ComponentT<Caption> {
    std::string text = "a";
    void OnGUI() override { GUI::Label({0, 0, 100, 20}, text, {}); }
};

TEST(GUITest, EachPassReplacesTheLabelsOfTheLastAndOnGUIAloneIsEnoughToBeCalled) {
    Engine engine;
    Caption& caption = engine.scene().CreateGameObject("Caption").AddComponent<Caption>();
    engine.RunFrame(1.0 / 60);
    // Still one label after the second frame below: the new text replaces the old one instead of
    // joining it.
    ASSERT_EQ(engine.ui().guiLabels().size(), 1u);
    EXPECT_EQ(engine.ui().guiLabels()[0].text, "a");
    caption.text = "b";
    engine.RunFrame(1.0 / 60);
    ASSERT_EQ(engine.ui().guiLabels().size(), 1u);
    EXPECT_EQ(engine.ui().guiLabels()[0].text, "b");
    caption.SetEnabled(false);
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(engine.ui().guiLabels().empty());
}

}  // namespace
