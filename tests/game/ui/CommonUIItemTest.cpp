/*
 * Checks that a pointer press and release over a CommonUIItem raise its click event with the item
 * itself, and that instantiating a template gives the copy references to its own children. Both
 * tests build the item with one helper, which fills the part lists by hand in the order in which
 * it creates the children.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/ui/CommonUIItem.h"
#include "game/ui/UIManager.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

// An item with a picture and a text, centred on the screen.
CommonUIItem& BuildItem(engine::GameObject& item) {
    engine::RectTransform::Ensure(item).SetSizeDelta({300, 100});
    item.AddComponent<engine::Image>();
    auto& holder = item.AddComponent<CommonUIItem>();
    engine::Scene& scene = item.scene();
    holder.images.emplace_back(
        scene.CreateGameObject("Picture", &item.transform()).AddComponent<engine::Image>());
    holder.texts.emplace_back(
        scene.CreateGameObject("Label", &item.transform()).AddComponent<engine::Text>());
    return holder;
}

class CommonUIItemTest : public testing::GameFixture {};

TEST_F(CommonUIItemTest, APointerClickRaisesOnClickEventWithTheItem) {
    CommonUIItem& item =
        BuildItem(engine->scene().CreateGameObject("Item", &gm().uiManager->canvas->transform()));
    std::vector<CommonUIItem*> clicked;
    item.OnClickEvent.Add([&](CommonUIItem& i) { clicked.push_back(&i); });
    engine::Input& input = engine->input();
    // (960, 540) is the middle of a 1920 × 1080 screen, so it falls inside the centred 300 × 100
    // item.
    input.QueuePointerPosition({960, 540});
    input.QueuePointerButton(0, true);
    Frames(1);
    EXPECT_TRUE(clicked.empty()) << "a press alone is no click";
    input.QueuePointerButton(0, false);
    Frames(1);
    EXPECT_EQ(clicked, std::vector<CommonUIItem*>{&item});
}

TEST_F(CommonUIItemTest, ACopyHoldsItsOwnParts) {
    CommonUIItem& original = BuildItem(engine->scene().CreateTemplate("Item"));
    CommonUIItem& copy = engine->scene().Instantiate(original);
    ASSERT_EQ(copy.images.size(), 1u);
    ASSERT_EQ(copy.texts.size(), 1u);
    // Copied references must point at the copy's children, not the template's. BuildItem creates
    // the picture before the label, hence indices 0 and 1.
    EXPECT_EQ(&copy.images[0]->gameObject(), copy.gameObject().children()[0].get());
    EXPECT_EQ(&copy.texts[0]->gameObject(), copy.gameObject().children()[1].get());
    EXPECT_EQ(&copy.rectTransform().gameObject(), &copy.gameObject());
}

}  // namespace
}  // namespace splurge
