#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "support/SteadyPlay.h"

// Steady play allocates nothing on the main thread once its pools and buffers are warm: the same
// frames as the SteadyAllocs benchmark, with fewer notes so that the debug build starts it quickly.
namespace splurge::testing {
namespace {

constexpr int kWarmUpFrames = 120, kCountedFrames = 240;

template <class Play>
std::size_t AllocationsOfSteadyFrames(Play& play) {
    for (int i = 0; i < kWarmUpFrames; ++i) play.Frame();
    const std::size_t before = testsupport::ThreadAllocations();
    for (int i = 0; i < kCountedFrames; ++i) play.Frame();
    return testsupport::ThreadAllocations() - before;
}

TEST(SteadyAllocs, DeskWithAFingerDraggingANote) {
    if (!testsupport::kAllocationsCounted) GTEST_SKIP() << "the sanitizers bring their own allocator";
    SteadyDesk desk(SPLURGE_SOURCE_ASSETS_DIR, 300);
    ASSERT_TRUE(desk.ready());
    EXPECT_EQ(AllocationsOfSteadyFrames(desk), 0u);
    EXPECT_EQ(desk.game().gm().behavior->heldHands().size(), 1u);
}

TEST(SteadyAllocs, ShooterWithTheShootButtonHeld) {
    if (!testsupport::kAllocationsCounted) GTEST_SKIP() << "the sanitizers bring their own allocator";
    SteadyShoot shoot(SPLURGE_SOURCE_ASSETS_DIR, 60);
    ASSERT_TRUE(shoot.ready());
    const float magazine = shoot.mode().bulletCount;
    // Still allocating, each time a bullet hits: the enemy's flash (its tween sequence and tweens),
    // the physics' registration of the bullet's collider as it leaves and rejoins the pool, and the
    // pool's delayed recycling (about 30 allocations a hit, 1.4 a frame). The bound catches any
    // allocation per frame coming back, as the time counter's text did with 6 a frame.
    EXPECT_LE(AllocationsOfSteadyFrames(shoot), 2u * kCountedFrames);
    EXPECT_TRUE(shoot.ready());
    EXPECT_LT(shoot.mode().bulletCount, magazine - 10) << "the held button fires about three shots a second";
}

}  // namespace
}  // namespace splurge::testing
