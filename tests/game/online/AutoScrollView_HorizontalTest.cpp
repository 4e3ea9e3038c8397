/*
 * Checks a carousel that waits five seconds, slides one item to the left, then moves that item to
 * the end of the row and puts the position back to 0. Carousel builds the scene, Run steps frames
 * of a sixtieth of a second, and Order reads the row back as a string of item names.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/online/AutoScrollView_Horizontal.h"

namespace splurge::OnlineConfigMng::Utilities {
namespace {

// A 400-unit scroll view over a row of 400-unit items named A, B, C, ...
class AutoScrollView_HorizontalTest : public ::testing::Test {
protected:
    // Call this first in a test: it sets scroll, which Run and Order use without a check.
    AutoScrollView_Horizontal& Carousel(int items) {
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& view = scene.CreateGameObject("View", &canvas.transform());
        engine::RectTransform::Ensure(view).SetSizeDelta({400, 300});
        scroll = &view.AddComponent<engine::ScrollRect>();
        engine::GameObject& content = scene.CreateGameObject("Content", &view.transform());
        auto& rect = engine::RectTransform::Ensure(content);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0, 0.5f});
        content.AddComponent<engine::HorizontalLayoutGroup>().SetFitContent(true, false);
        for (int i = 0; i < items; ++i) {
            engine::GameObject& item =
                scene.CreateGameObject(std::string(1, char('A' + i)), &content.transform());
            engine::RectTransform::Ensure(item).SetSizeDelta({400, 300});
        }
        // The content gets its width from the layout of its items, and a normalized position means
        // something only once that width is known, so the rebuild comes before the scroll view is
        // set up.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        scroll->SetContent(&rect);
        // Starting in the middle makes the later check for 0 prove that the carousel itself moved
        // to the left end.
        scroll->SetHorizontalNormalizedPosition(0.5f);
        auto& carousel = view.AddComponent<AutoScrollView_Horizontal>();
        carousel.totalItemNum = items;
        return carousel;
    }
    std::string Order() const {
        std::string out;
        engine::Transform& content = scroll->content()->transform();
        for (int i = 0; i < content.childCount(); ++i) out += content.GetChild(i).gameObject().name();
        return out;
    }
    // Runs frames for `seconds` and returns the largest position seen.
    float Run(double seconds) {
        // The position is back at 0 once an advance ends, so the largest value on the way is the
        // sign that it moved.
        float most = 0;
        const double end = engine.time().gameTimeExact() + seconds;
        // The small tolerance keeps rounding in the summed frame times from adding one frame too
        // many.
        while (engine.time().gameTimeExact() < end - 1e-9) {
            engine.RunFrame(1.0 / 60);
            most = std::max(most, scroll->horizontalNormalizedPosition());
        }
        return most;
    }

    engine::Engine engine;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(AutoScrollView_HorizontalTest, FourItemsAdvanceByAThirdLessAMarginEveryFiveSeconds) {
    Carousel(4);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0) << "starts at the left end";
    EXPECT_EQ(Run(5.0), 0) << "waits five seconds";
    // Four items of 400 in a view of 400 leave 1200 units to scroll, so one item is 400 / 1200 =
    // 1/3. The position peaks 0.0048 short of that before it returns to 0.
    EXPECT_NEAR(Run(0.55), 1.0f / 3 - 0.0048f, 1e-4f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_EQ(Order(), "BCDA") << "the item scrolled out reappears last";
    EXPECT_EQ(Run(4.9), 0) << "the next wait starts when the advance ends";
    EXPECT_NEAR(Run(0.7), 1.0f / 3 - 0.0048f, 1e-4f);
    EXPECT_EQ(Order(), "CDAB");
}

TEST_F(AutoScrollView_HorizontalTest, OneItemNeverMoves) {
    Carousel(1);
    // One item is as wide as the view, and twelve seconds is longer than two waits.
    EXPECT_EQ(Run(12), 0);
    EXPECT_EQ(Order(), "A");
}

TEST_F(AutoScrollView_HorizontalTest, SwitchingItOffAndOnRestartsTheWait) {
    AutoScrollView_Horizontal& carousel = Carousel(3);
    Run(4);
    carousel.gameObject().SetActive(false);
    carousel.gameObject().SetActive(true);
    // Without the restart the advance would begin one second into this run, since four of the five
    // seconds had already passed.
    EXPECT_EQ(Run(4.9), 0) << "the wait started again from 0";
    // Three items leave 800 units to scroll, so one item is 1/2.
    EXPECT_NEAR(Run(0.7), 1.0f / 2 - 0.0036f, 1e-4f);
    EXPECT_EQ(Order(), "BCA");
}

}  // namespace
}  // namespace splurge::OnlineConfigMng::Utilities
