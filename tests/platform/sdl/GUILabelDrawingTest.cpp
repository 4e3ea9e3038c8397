/*
 * Draws an immediate mode label in a real window and compares two screenshots to show that it
 * appears at the top left and changes nothing lower down. A component issues the label from OnGUI
 * while its flag is set; the test takes one shot with the flag on and one with it off, so the
 * label is the only intended difference. Without a display the test is skipped.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UISystem.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

struct Caption final : engine::ComponentT<Caption> {
    bool on = true;
    void OnGUI() override {
        if (on)
            engine::GUI::Label({0, 0, 400, 24}, "16.7 ms (60 fps)",
                               {engine::TextAnchor::UpperLeft, 24, {1, 1, 1, 1}});
    }
};

TEST(WindowDrawing, ImmediateModeLabelsShowInTheUpperLeftCorner) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir dir("splurge-gui-label");
    auto platform = OpenPlatformOrNull();
    ASSERT_NE(platform, nullptr);
    engine::Engine engine(WindowEngineConfig(*platform, dir.str()));
    platform->Attach(engine);
    Caption& caption = engine.scene().CreateGameObject("Caption").AddComponent<Caption>();
    auto shot = [&](const char* name) {
        for (int i = 0; i < 2; ++i) engine.RunFrame(1.0 / 60);  // a pass's labels show in the next frame
        EXPECT_TRUE(platform->SaveScreenshot(dir.str() + "/" + name).ok());
        return ReadPng(dir.path() / name);
    };
    auto with = shot("with.png");
    KeepShot(dir.path() / "with.png", "gui-label.png");
    caption.on = false;
    auto without = shot("without.png");
    platform->Detach();
    ASSERT_TRUE(with && without);
    const float h = static_cast<float>(with->height());
    // Label rectangles count y from the top, these from the bottom: in a frame 720 high the
    // label's strip is y 696 to 720.
    EXPECT_GT(DifferingPixels(*with, *without, engine::Rect(0, h - 24, 400, 24)), 100);
    // The 6 rows between the two rectangles go uncompared, so strokes reaching just under the
    // label do not fail the test.
    EXPECT_EQ(DifferingPixels(*with, *without, engine::Rect(0, 0, static_cast<float>(with->width()), h - 30)),
              0);
}

}  // namespace
}  // namespace splurge::testing
