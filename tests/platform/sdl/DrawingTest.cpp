#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "platform/sdl/TestDesk.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

struct Drawn {
    std::shared_ptr<engine::Texture2D> withText, withoutText;
    engine::Rect textArea;
};

// Draws the test desk with the counter's text (arranged by `arrange`, then scaled by `pulse` as a
// tap's pulse scales it), then with the text emptied. The text's area is its rectangle at rest.
Drawn DrawDesk(const std::string& counter, const std::function<void(engine::Text&)>& arrange = {},
               float pulse = 1) {
    testsupport::TempDir dir("splurge-drawing");
    auto platform = OpenPlatformOrNull();
    if (!platform) throw std::runtime_error("cannot open the platform");  // fails the calling test
    engine::Engine engine(WindowEngineConfig(*platform, dir.str()));
    platform->Attach(engine);
    BuildTestDesk(engine, SPLURGE_SOURCE_ASSETS_DIR, {30, false, counter});
    auto* text = engine.scene().Find("CounterText")->GetComponent<engine::Text>();
    if (arrange) arrange(*text);
    Drawn d;
    d.textArea = text->rectTransform().screenRect();
    text->rectTransform().SetLocalScale({pulse, pulse, 1});
    for (int i = 0; i < 2; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(platform->SaveScreenshot(dir.str() + "/with.png").ok());
    d.withText = ReadPng(dir.path() / "with.png");
    KeepShot(dir.path() / "with.png", "test-desk.png");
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

// Every pixel the text changes lies within its rectangle at rest.
void ExpectInsideItsRectangle(const Drawn& d) {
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

// A text too long for its rectangle at its own size is drawn smaller, inside the rectangle, also
// while a pulse scales it up.
TEST(WindowDrawing, ABestFitTextTooLongForItsRectangleShrinksIntoIt) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    for (float pulse : {1.0f, 1.2f}) {
        SCOPED_TRACE(pulse);
        ExpectInsideItsRectangle(DrawDesk(
            "Hugs from grandma and grandpa 370370.38 kilograms of hugs, every single tap",
            [](engine::Text& text) { text.SetBestFit(true, 12); }, pulse));
    }
}

// A line that the layout measures as fitting its rectangle stays one line when drawn, on canvases
// scaled as screens of several widths are.
TEST(WindowDrawing, ALineSizedByTheLayoutsMeasureIsDrawnOnOneLine) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    const std::string tip = "代价包含敏感词汇";
    for (float width : {720.0f, 800.0f, 1000.0f}) {
        SCOPED_TRACE(width);
        ExpectInsideItsRectangle(DrawDesk(tip, [&](engine::Text& text) {
            text.SetFontSize(40);
            engine::RectTransform& rect = text.rectTransform();
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetSizeDelta(engine::TextMetrics::Measure(tip, 40));
            text.transform().parent()->SetLocalScale({width / 1080, width / 1080, 1});
        }));
    }
}

}  // namespace
}  // namespace splurge::testing
