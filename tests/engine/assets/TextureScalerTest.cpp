#include <gtest/gtest.h>

#include "engine/assets/TextureScaler.h"
#include "support/KnownPicture.h"

using engine::Texture2D;
using engine::TextureScaler;
using testsupport::KnownPicture;
using testsupport::PixelAt;

// Each target pixel samples the source bilinearly at its centre, clamped at the edges: enlarged, the
// corners keep the source's pixels and the pixels between mix them a quarter and three quarters.
TEST(TextureScaler, EnlargingMixesNeighboursBilinearly) {
    const Texture2D big = TextureScaler::RescaleOnCpu(KnownPicture(), 4, 4);
    ASSERT_EQ(big.width(), 4);
    ASSERT_EQ(big.height(), 4);
    EXPECT_EQ(big.name(), "known");
    const struct {
        int x, y;
        std::vector<int> rgba;
    } cases[] = {
        {0, 0, {255, 0, 0, 255}},     {3, 0, {0, 255, 0, 255}},   {0, 3, {0, 0, 255, 255}},
        {3, 3, {255, 255, 255, 128}}, {1, 0, {191, 64, 0, 255}},  {2, 0, {64, 191, 0, 255}},
        {0, 1, {191, 0, 64, 255}},    {1, 1, {159, 64, 64, 247}}, {3, 2, {191, 255, 191, 160}},
    };
    for (const auto& c : cases) EXPECT_EQ(PixelAt(big, c.x, c.y), c.rgba) << c.x << "," << c.y;
}

// Halved, each pixel is the mean of the four it covers; the picture's alpha is kept, not squared.
TEST(TextureScaler, ShrinkingAveragesAndKeepsAlpha) {
    const Texture2D one = TextureScaler::RescaleOnCpu(KnownPicture(), 1, 1);
    EXPECT_EQ(PixelAt(one, 0, 0), (std::vector<int>{128, 128, 128, 223}));
    const Texture2D same = TextureScaler::RescaleOnCpu(KnownPicture(), 2, 2);
    EXPECT_EQ(same.pixels(), KnownPicture().pixels());
}

TEST(TextureScaler, SizesOutsideTheLimitsAreRefused) {
    TextureScaler scaler;
    const Texture2D known = KnownPicture();
    for (auto [w, h] : {std::pair{0, 4}, {4, -1}, {Texture2D::kMaxSize + 1, 1}, {8192, 4096}})
        EXPECT_FALSE(scaler.Rescale(known, w, h)) << w << "x" << h;
    auto ok = scaler.Rescale(known, 3, 5);
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ((*ok)->width(), 3);
    EXPECT_EQ((*ok)->height(), 5);
    EXPECT_FALSE(scaler.drawsOnGpu());
}
