/*
 * Checks the size, scale and position that CanvasFix gives its object inside a parent of a known
 * size, and that it shows its black bar. Each case builds a fresh engine, and the results are read
 * right after activation, with no frame run.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CanvasFix.h"

namespace splurge {
namespace {

TEST(CanvasFixTest, FitsTo1080UnitsWideWhenCreated) {
    // A 1000 by 2500 parent gives 1080 * 2500 / 1000 = 2700 units of height and a scale of 2500 /
    // 2700; the 2161 pixel wide screen halves that scale.
    struct Case {
        float parentWidth, parentHeight;
        int screenWidth;
        float height, scale;
    } cases[] = {
        {1000, 1000, 1081, 1920, 1000.0f / 1920},  // shorter than 16:9 tall: at least 16:9
        {1000, 2500, 1081, 2700, 2500.0f / 2700},  // taller: the parent's own ratio
        {1000, 2500, 2161, 2700, 2500.0f / 2700 / 2},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        engine.screen().SetSize(c.screenWidth, 1080);
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& parent = scene.CreateGameObject("Parent", &canvas.transform());
        engine::RectTransform::Ensure(parent).SetSizeDelta({c.parentWidth, c.parentHeight});
        engine::GameObject& bar = scene.CreateGameObject("Bar");
        bar.SetActive(false);

        engine::GameObject& fitted = scene.CreateGameObject("Fitted", &parent.transform());
        // Kept inactive until the bar is in the list, because the fit happens on activation and
        // has to find it there.
        fitted.SetActive(false);
        auto& rect = engine::RectTransform::Ensure(fitted);
        // An offset start proves that the fit itself moves the object to zero.
        rect.SetAnchoredPosition({30, 40});
        fitted.AddComponent<CanvasFix>().black.push_back(bar);
        fitted.SetActive(true);

        EXPECT_FLOAT_EQ(rect.rect().width, 1080) << c.parentHeight;
        EXPECT_FLOAT_EQ(rect.rect().height, c.height) << c.parentHeight;
        EXPECT_FLOAT_EQ(rect.localScale().x, c.scale) << c.screenWidth;
        EXPECT_FLOAT_EQ(rect.localScale().z, c.scale) << c.screenWidth;
        EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(0, 0));
        EXPECT_TRUE(bar.activeSelf());
    }
}

}  // namespace
}  // namespace splurge
