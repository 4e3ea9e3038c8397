#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "support/SteadyPlay.h"

// Steady play allocates nothing on the main thread once its pools and buffers are warm: the same
// frames as the SteadyAllocs benchmark, with fewer notes so that the debug build starts it quickly.
namespace splurge::testing {
namespace {

// Five seconds: a bullet goes back to its pool two seconds after its hit, so the shooter's pools
// hold every bullet in flight only once the first ones have come back.
constexpr int kWarmUpFrames = 300, kCountedFrames = 240;

struct Allocations {
    std::size_t all = 0;
    std::size_t c = 0;  // of them, through the C allocator (Bullet's)
};

template <class Play>
Allocations AllocationsOfSteadyFrames(Play& play) {
    for (int i = 0; i < kWarmUpFrames; ++i) play.Frame();
    const Allocations before{testsupport::ThreadAllocations(), testsupport::ThreadCAllocations()};
    for (int i = 0; i < kCountedFrames; ++i) play.Frame();
    return {testsupport::ThreadAllocations() - before.all, testsupport::ThreadCAllocations() - before.c};
}

TEST(SteadyAllocs, DeskWithAFingerDraggingANote) {
    if (!testsupport::kAllocationsCounted) GTEST_SKIP() << "the sanitizers bring their own allocator";
    SteadyDesk desk(SPLURGE_SOURCE_ASSETS_DIR, 300);
    ASSERT_TRUE(desk.ready());
    EXPECT_EQ(AllocationsOfSteadyFrames(desk).all, 0u) << "Bullet's included";
    EXPECT_EQ(desk.game().gm().behavior->heldHands().size(), 1u);
}

TEST(SteadyAllocs, ShooterWithTheShootButtonHeld) {
    if (!testsupport::kAllocationsCounted) GTEST_SKIP() << "the sanitizers bring their own allocator";
    SteadyShoot shoot(SPLURGE_SOURCE_ASSETS_DIR, 60);
    ASSERT_TRUE(shoot.ready());
    const float magazine = shoot.mode().run.bulletCount;
    // A hit reuses an earlier flash's tweens and an earlier bullet's physics state (its collision
    // object and shape, kept in the world out of play), and the pool's delayed recycling keeps its
    // call in place; enemies walking into new crowds take broadphase storage that others gave back,
    // and what Bullet makes and frees (the trees' nodes) comes from its pool. What still allocates
    // is a buffer that meets a new peak (more bullets in flight, flashes at once, or contacts in
    // one crowd than ever before; the data's crowds reach one in these frames): it doubles, so that
    // happens a few times at most, where an allocation of ours in every frame would make hundreds.
    // And Bullet: the pair caches of two enemies whose bounds start overlapping in a crowd bigger
    // than any before. The bound on those catches a per-frame allocation made through malloc.
    constexpr std::size_t kPeakGrowths = 4;
    const Allocations counted = AllocationsOfSteadyFrames(shoot);
    EXPECT_LE(counted.all - counted.c, kPeakGrowths);
    EXPECT_LE(counted.c, 3u * kCountedFrames);
    EXPECT_TRUE(shoot.ready());
    EXPECT_LT(shoot.mode().run.bulletCount, magazine - 10)
        << "the held button fires about three shots a second";
}

}  // namespace
}  // namespace splurge::testing
