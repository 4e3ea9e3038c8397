#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/TestDesk.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

struct Drawn {
    std::shared_ptr<engine::Texture2D> withText, withoutText;
    engine::Rect textArea;
};

// Draws the test desk with the counter's text (shrunk to fit its rectangle with `bestFit`), then
// with the text emptied.
Drawn DrawDesk(const std::string& counter, bool bestFit = false) {
    testsupport::TempDir dir("splurge-drawing");
    auto platform = OpenPlatformOrNull();
    if (!platform) throw std::runtime_error("cannot open the platform");  // fails the calling test
    engine::Engine engine(WindowEngineConfig(*platform, dir.str()));
    platform->Attach(engine);
    BuildTestDesk(engine, SPLURGE_SOURCE_ASSETS_DIR, {30, false, counter});
    engine.scene().Find("CounterText")->GetComponent<engine::Text>()->SetBestFit(bestFit, 12);
    for (int i = 0; i < 2; ++i) engine.RunFrame(1.0 / 60);
    Drawn d;
    EXPECT_TRUE(platform->SaveScreenshot(dir.str() + "/with.png").ok());
    d.withText = ReadPng(dir.path() / "with.png");
    KeepShot(dir.path() / "with.png", "test-desk.png");
    auto* text = engine.scene().Find("CounterText")->GetComponent<engine::Text>();
    d.textArea = text->rectTransform().screenRect();
    text->SetText("");
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(platform->SaveScreenshot(dir.str() + "/without.png").ok());
    d.withoutText = ReadPng(dir.path() / "without.png");
    platform->Detach();
    return d;
}

TEST(WindowDrawing, TheDeskNotesAndPanelAreDrawnAndTheChineseTextShows) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    Drawn d = DrawDesk("但代价是:\n头发1根");
    ASSERT_TRUE(d.withText && d.withoutText);
    EXPECT_EQ(d.withText->width(), 1280);
    EXPECT_EQ(d.withText->height(), 720);
    EXPECT_GT(DistinctColours(*d.withText), 30) << "the frame is (nearly) uniform";
    // The text's own area changes with the text; a patch of desk far from it does not.
    EXPECT_GT(DifferingPixels(*d.withText, *d.withoutText, d.textArea), 400);
    EXPECT_EQ(DifferingPixels(*d.withText, *d.withoutText, engine::Rect(700, 60, 300, 120)), 0);
    // The wooden desk fills the middle of the frame: warm, not the backdrop's blue.
    const auto& p = d.withText->pixels();
    const std::size_t centre = (static_cast<std::size_t>(720 / 2 + 60) * 1280 + 1280 / 2) * 4;
    EXPECT_GT(p[centre], p[centre + 2] + 20) << "no desk in the middle of the frame";
}

// A text too long for its rectangle at its own size is drawn smaller, inside the rectangle.
TEST(WindowDrawing, ABestFitTextTooLongForItsRectangleShrinksIntoIt) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    Drawn d = DrawDesk("Hugs from grandma and grandpa 370370.38 kilograms of hugs, every single tap", true);
    ASSERT_TRUE(d.withText && d.withoutText);
    const engine::Rect frame(0, 0, static_cast<float>(d.withText->width()),
                             static_cast<float>(d.withText->height()));
    const engine::Rect area(d.textArea.xMin() - 2, d.textArea.yMin() - 2, d.textArea.width + 4,
                            d.textArea.height + 4);
    const int inside = DifferingPixels(*d.withText, *d.withoutText, area);
    EXPECT_GT(inside, 400);
    EXPECT_EQ(DifferingPixels(*d.withText, *d.withoutText, frame), inside)
        << "the text runs out of its rectangle";
}

}  // namespace
}  // namespace splurge::testing
