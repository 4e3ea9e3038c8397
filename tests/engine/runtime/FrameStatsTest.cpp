/*
 * Feeds 100 down to 1, so samples arrive in reverse order and each nearest-rank percentile equals
 * its own number, and pins the text line for an empty and a filled set.
 */
#include <gtest/gtest.h>

#include "engine/runtime/FrameStats.h"

namespace engine {
namespace {

TEST(FrameStats, PercentilesAreNearestRankAndTheLineHasTheAgreedForm) {
    FrameStats s;
    EXPECT_EQ(s.Line(), "frame-stats n=0 p50=0.00ms p95=0.00ms p99=0.00ms max=0.00ms");
    for (int i = 100; i >= 1; --i) s.Add(i);
    EXPECT_EQ(s.Percentile(50), 50);
    EXPECT_EQ(s.Percentile(95), 95);
    EXPECT_EQ(s.Percentile(99), 99);
    EXPECT_EQ(s.Percentile(0), 1);
    EXPECT_EQ(s.Line(), "frame-stats n=100 p50=50.00ms p95=95.00ms p99=99.00ms max=100.00ms");
}

}  // namespace
}  // namespace engine
