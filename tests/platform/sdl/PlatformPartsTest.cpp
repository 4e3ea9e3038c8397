/*
 * Tests the platform's self-contained helpers directly, without a window or an engine: finger
 * numbering, halving of RGBA images, the sample queue and the choice of text raster sizes. Each
 * test feeds in small values whose results can be worked out by hand, except the threaded one,
 * which streams a long count through a small ring.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/sdl/FingerIds.h"
#include "platform/sdl/Mipmaps.h"
#include "platform/sdl/SampleRing.h"
#include "platform/sdl/UIRenderer.h"

namespace platform::sdl {
namespace {

TEST(FingerIds, EachFingerGetsTheLowestFreeIdAndKeepsItUntilItLifts) {
    FingerIds ids;
    EXPECT_EQ(ids.Acquire(9001), 0);
    // SDL's finger ids are arbitrary 64-bit numbers, so a negative one is as valid as any other.
    EXPECT_EQ(ids.Acquire(-4), 1);
    EXPECT_EQ(ids.Acquire(9001), 0);  // the same finger again
    EXPECT_EQ(ids.Release(9001), 0);
    EXPECT_EQ(ids.Find(-4), 1);
    EXPECT_EQ(ids.Acquire(77), 0);  // the freed id comes back first
    // Ids 0 and 1 are both held at this point, so the next finger gets 2.
    EXPECT_EQ(ids.Acquire(78), 2);
    // Lifting a finger that was never acquired yields no id and is not an error.
    EXPECT_EQ(ids.Release(12345), std::nullopt);
}

TEST(Mipmaps, EachLevelIsTheRoundedMeanOfTheBlocksAboveIt) {
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        int width, height;
        Bytes pixels, half;
    };
    const Bytes red = {255, 0, 0, 255}, clear = {0, 0, 0, 0};
    auto join = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Case cases[] = {
        {2, 2, join({red, clear, clear, red}), {128, 0, 0, 128}},
        {2,
         2,
         join({{1, 2, 3, 4}, {2, 2, 3, 4}, {2, 2, 3, 4}, {2, 2, 3, 4}}),
         {2, 2, 3, 4}},                                // 1.75 rounds up
        {2, 1, join({red, clear}), {128, 0, 0, 128}},  // a row
        {1, 2, join({red, clear}), {128, 0, 0, 128}},  // a column
        {3, 1, join({red, red, clear}), red},          // the odd last column is left out
        {4, 2, join({red, red, clear, clear, red, red, clear, clear}), join({red, clear})},
    };
    for (const Case& c : cases) {
        Bytes half;
        HalveRgba(c.pixels.data(), c.width, c.height, half);
        // Comparing whole vectors checks the output's length too, so a 3 x 1 image must give
        // exactly one pixel.
        EXPECT_EQ(half, c.half) << c.width << "x" << c.height;
    }
}

TEST(SampleRing, WritesWhatFitsAndReadsInOrderAcrossTheWrap) {
    SampleRing ring(4);
    const float a[] = {1, 2, 3};
    EXPECT_EQ(ring.Write(a, 3), 3u);
    float out[4] = {};
    EXPECT_EQ(ring.Read(out, 2), 2u);
    EXPECT_EQ(out[1], 2);
    const float b[] = {4, 5, 6, 7};
    // All 4 slots are usable, so 4, 5 and 6 go in and 7 is refused; the caller learns this only
    // from the returned count.
    EXPECT_EQ(ring.Write(b, 4), 3u);  // one slot taken by the 3 still unread
    EXPECT_EQ(ring.Read(out, 4), 4u);
    EXPECT_EQ((std::vector<float>(out, out + 4)), (std::vector<float>{3, 4, 5, 6}));
    EXPECT_EQ(ring.Read(out, 4), 0u);
}

TEST(SampleRing, AReaderThreadSeesEverySampleOnceInOrder) {
    SampleRing ring(64);
    // A float holds every whole number up to 2 to the 24th exactly, so the samples can be compared
    // for equality.
    constexpr int kCount = 100000;
    std::thread reader([&] {
        float expected = 0, s;
        while (expected < kCount) {
            if (ring.Read(&s, 1) == 1) {
                ASSERT_EQ(s, expected);
                ++expected;
            }
        }
    });
    for (int i = 0; i < kCount;) {
        const float s = static_cast<float>(i);
        // Write returns 0 while the ring is full, which leaves `i` as it is and offers the same
        // sample again.
        i += static_cast<int>(ring.Write(&s, 1));
    }
    reader.join();
}

TEST(UIRenderer, RasterSizesAreWholeAndFewWhenLarge) {
    // Even an empty size gives 1, never a raster of zero pixels.
    EXPECT_EQ(UIRenderer::RasterSize(0), 1);
    EXPECT_EQ(UIRenderer::RasterSize(12.4f), 12);
    EXPECT_EQ(UIRenderer::RasterSize(32), 32);
    // A text pulsing from 48 to 57.6 pixels (scale 1.2) goes through a handful of sizes.
    std::set<int> sizes;
    // Nearly a hundred steps of 0.1 must share at most 5 raster sizes, all close to the range
    // asked for.
    for (float px = 48; px <= 57.6f; px += 0.1f) sizes.insert(UIRenderer::RasterSize(px));
    EXPECT_LE(sizes.size(), 5u);
    for (int s : sizes) EXPECT_TRUE(s >= 46 && s <= 60) << s;
}

}  // namespace
}  // namespace platform::sdl
