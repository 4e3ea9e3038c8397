/*
 * Pins the reuse rules of the pools for raycast hit arrays, collider arrays and wait objects.
 * Arrays are moved out to the caller and moved back when recycled, so reuse is recognised by
 * comparing addresses. Wait objects stay with the pool, which hands out references to shared ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/pool/PoolManagerForClassList.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

TEST(PoolManagerForClassListTest, RaycastHitArraysComeFromOneToFourTimesTheLength) {
    struct Case {
        std::vector<std::size_t> pooled;
        std::size_t asked;
        std::size_t expectedLength;
        bool reused;
    };
    // For a request of 8, pooled lengths 16 and 32 fit, but 40 is more than four times as long. 12
    // is in range but no whole multiple of 8, so a new array is made. With 24 and 16 pooled the
    // smaller one is taken, although 24 was recycled first.
    const Case cases[] = {
        {{16}, 8, 16, true},   {{40}, 8, 8, false},     {{32}, 8, 32, true}, {{12}, 8, 8, false},
        {{16, 8}, 8, 8, true}, {{24, 16}, 8, 16, true}, {{}, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "asked " << c.asked << ", first pooled " << (c.pooled.empty() ? 0 : c.pooled[0]));
        PoolManagerForClassList pools;
        pools.Init();
        std::vector<const void*> pooled;
        for (std::size_t length : c.pooled) {
            auto array = std::make_unique<std::vector<engine::RaycastHit>>(length);
            // The address is noted before the move empties `array`; it is only compared later,
            // never dereferenced.
            pooled.push_back(array.get());
            pools.Recycle_RaycastHit(std::move(array));
        }
        auto got = pools.Get_RaycastHit(c.asked);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->size(), c.expectedLength);
        EXPECT_EQ(std::find(pooled.begin(), pooled.end(), got.get()) != pooled.end(), c.reused);
    }
}

TEST(PoolManagerForClassListTest, ColliderArraysFollowTheSameRuleAndComeBackCleared) {
    PoolManagerForClassList pools;
    pools.Init();
    auto array = pools.Get_Collider(4);
    ASSERT_EQ(array->size(), 4u);
    (*array)[0] = reinterpret_cast<engine::Collider*>(array.get());
    // Slot 0 now holds a made-up address that merely has to be non-null, so that the clearing can
    // be seen. The array of 4 then serves the request for 2, being twice as long.
    const void* identity = array.get();
    pools.Recycle_Collider(std::move(array));
    auto again = pools.Get_Collider(2);
    EXPECT_EQ(again.get(), identity);
    EXPECT_EQ((*again)[0], nullptr);
}

TEST(PoolManagerForClassListTest, RecyclingAMissingArrayLogsNullPointer) {
    PoolManagerForClassList pools;
    pools.Init();
    testsupport::LogCapture log;
    pools.Recycle_RaycastHit(nullptr);
    pools.Recycle_Collider(nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"null pointer", "null pointer"}));
    // A null array must not leave an entry behind that a later request could receive.
    EXPECT_TRUE(pools.raycastHitDict.empty());
    EXPECT_TRUE(pools.colliderDict.empty());
}

TEST(PoolManagerForClassListTest, WaitObjectsAreSharedPerDurationAndClock) {
    PoolManagerForClassList pools;
    const engine::WaitForSeconds& two = pools.GetWaitForSeconds(2);
    EXPECT_EQ(&pools.GetWaitForSeconds(2), &two);
    EXPECT_EQ(two.seconds, 2.0f);
    EXPECT_FALSE(two.realtime);
    EXPECT_NE(&pools.GetWaitForSeconds(2.5f), &two);

    const engine::WaitForSeconds& real = pools.GetWaitForSecondsRealtime(2);
    // Both calls ask for 2 seconds, so the clock has to be part of what identifies a wait object;
    // otherwise a realtime wait would get the scaled one.
    EXPECT_NE(&real, &two);
    EXPECT_TRUE(real.realtime);
    EXPECT_EQ(&pools.GetWaitForSecondsRealtime(2), &real);
}

}  // namespace
}  // namespace splurge
