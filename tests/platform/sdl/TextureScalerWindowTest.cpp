/*
 * Rescales a known picture through the engine's texture scaler with a window platform attached and
 * compares the result with RescaleOnCpu, pixel by pixel. The scaler draws on the graphics card
 * only between Attach and Detach here, so the comparisons have to stay between the two.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextureScaler.h"
#include "engine/runtime/Engine.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/KnownPicture.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

using testsupport::KnownPicture;
using testsupport::Near;
using testsupport::PixelAt;

// In the window the graphics card rescales (a render target read back), and gives the pixels of
// the CPU's sums within rounding; the frame drawn afterwards is not disturbed.
TEST(WindowTextureScaler, TheGraphicsCardGivesTheKnownPicturesPixels) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir dir("splurge-rescale");
    auto platform = OpenPlatformOrNull();
    ASSERT_TRUE(platform);
    engine::Engine engine(WindowEngineConfig(*platform, dir.str()));
    platform->Attach(engine);
    // Stops the test here, as the comparison below would say nothing about the graphics card if
    // the scaler didn't draw on it.
    ASSERT_TRUE(engine.textureScaler().drawsOnGpu());

    for (auto [w, h] : {std::pair{4, 4}, {1, 1}, {7, 3}, {300, 200}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto gpu = engine.textureScaler().Rescale(KnownPicture(), w, h);
        ASSERT_TRUE(gpu) << gpu.error();
        ASSERT_EQ((*gpu)->width(), w);
        ASSERT_EQ((*gpu)->height(), h);
        EXPECT_EQ((*gpu)->name(), "known");
        const engine::Texture2D cpu = engine::TextureScaler::RescaleOnCpu(KnownPicture(), w, h);
        // Counts the pixels that differ by more than the tolerance of 2, so a bad 300 by 200
        // result gives one failure and not up to 60000.
        int far = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) far += !Near(PixelAt(**gpu, x, y), PixelAt(cpu, x, y), 2);
        EXPECT_EQ(far, 0);
    }
    auto big = engine.textureScaler().Rescale(KnownPicture(), 4, 4);
    ASSERT_TRUE(big);
    // Fixed corner values catch an error that both ways of rescaling might share; the last one
    // also shows that a half transparent alpha is kept.
    EXPECT_EQ(PixelAt(**big, 0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(**big, 3, 3), (std::vector<int>{255, 255, 255, 128}));
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(platform->SaveScreenshot(dir.str() + "/after.png").ok());
    // Detached while the engine still exists, so that the scaler can be asked again.
    platform->Detach();
    EXPECT_FALSE(engine.textureScaler().drawsOnGpu());
}

}  // namespace
}  // namespace splurge::testing
