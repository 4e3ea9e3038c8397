/*
 * Checks the physics world's ray and sphere queries against small hand-built scenes: which
 * collider is found, in what order, and at what distance. The ray tests share three boxes in a
 * row, so layer mask, trigger setting and range alone decide the answer. The overlap tests build
 * their own scenes and compare results as sorted sets. The last test runs the queries repeatedly
 * and expects no heap allocation, which it measures through a thread-local counter raised by the
 * replacement global operator new at the end.
 */
#include <array>
#include <cstdlib>
#include <new>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace engine::test {
namespace {

// Three unit boxes along +z at 5, 10 and 15: a solid one on layer 3, a trigger, a solid one on layer 4.
class RaycastTest : public PhysicsFixture {
protected:
    void SetUp() override {
        near = &Box(Object("near", {0, 0, 5}), {1, 1, 1});
        near->gameObject().SetLayer(3);
        trigger = &Box(Object("trigger", {0, 0, 10}), {1, 1, 1}, true);
        far = &Box(Object("far", {0, 0, 15}), {1, 1, 1});
        far->gameObject().SetLayer(4);
    }
    // The direction has length 2 on purpose, while maxDistance stays in world units. If distance
    // were counted in multiples of the direction, the 4.4 case would reach z = 8.8 and hit the
    // near box.
    Collider* Cast(Vector3 origin, float maxDistance, uint32_t mask,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        RaycastHit hit;
        return world.Raycast(origin, {0, 0, 2}, maxDistance, mask, hit, triggers) ? hit.collider : nullptr;
    }
    Collider* near = nullptr;
    Collider* trigger = nullptr;
    Collider* far = nullptr;
};

TEST_F(RaycastTest, NearestHitWithPointNormalAndDistance) {
    RaycastHit hit;
    // Built this frame, before any step: the query builds pending colliders itself.
    ASSERT_TRUE(Physics::Raycast(Ray{{0.2f, 0.1f, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, near);
    // The box is centred at z = 5 with half-size 0.5, so its front face lies at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR((hit.point - Vector3{0.2f, 0.1f, 4.5f}).Magnitude(), 0, 1e-5f);
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(RaycastTest, MasksTriggersAndDistanceDecideWhatIsHit) {
    // The order must match the targets array below, which is indexed by these values.
    enum Target { None, Near, Trigger, Far };
    struct Case {
        const char* what;
        Vector3 origin;
        float maxDistance;
        uint32_t mask;
        QueryTriggerInteraction triggers;
        Target expected;
    };
    using Q = QueryTriggerInteraction;
    // A ray starting inside a box does not report that box, so the cast from z = 5 goes on to the
    // far one. The ray at x = 0.6 clears the boxes, whose sides end at 0.5.
    const Case cases[] = {
        {"all layers", {0, 0, 0}, 100, kAllLayers, Q::Ignore, Near},
        {"near layer masked out", {0, 0, 0}, 100, ~LayerBit(3), Q::Ignore, Far},
        {"triggers when asked", {0, 0, 0}, 100, ~LayerBit(3), Q::Collide, Trigger},
        {"short of the near box", {0, 0, 0}, 4.4f, kAllLayers, Q::Ignore, None},
        {"just reaching it", {0, 0, 0}, 4.6f, kAllLayers, Q::Ignore, Near},
        {"only other layers", {0, 0, 0}, 100, LayerBit(7), Q::Collide, None},
        {"starting inside near", {0, 0, 5}, 100, kAllLayers, Q::Ignore, Far},
        {"passing beside", {0.6f, 0, 0}, 100, kAllLayers, Q::Collide, None},
    };
    Collider* targets[] = {nullptr, near, trigger, far};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Cast(c.origin, c.maxDistance, c.mask, c.triggers), targets[c.expected]);
    }
}

TEST_F(RaycastTest, NonAllocReturnsTheNearestInOrder) {
    // Room for two although three boxes lie on the ray: the far one must be the one left out.
    std::array<RaycastHit, 2> hits;
    int n = Physics::RaycastNonAlloc(Ray{{0, 0, 0}, {0, 0, 1}}, hits, 100, kAllLayers,
                                     QueryTriggerInteraction::Collide);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, trigger);
}

TEST_F(RaycastTest, FollowsMovedAndRemovedColliders) {
    near->transform().SetPosition({0, 0, 12});
    // No step runs here, so the move is synced by hand before the query.
    world.SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, ~LayerBit(4), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 11.5f, 1e-5f);

    // Neither a sync nor a step follows: disabling must take effect for the very next query.
    near->SetEnabled(false);
    EXPECT_EQ(Cast({0, 0, 0}, 100, kAllLayers), far);
}

class PhysicsQueryTest : public PhysicsFixture {};

TEST_F(PhysicsQueryTest, OverlapSphereHonoursRadiusMaskAndReportsEachColliderOnce) {
    // Banknotes on layer 8 around the origin, a desk on layer 0 under them.
    GameObject& desk = Object("desk", {0, -0.5f, 0});
    Box(desk, {10, 1, 10});
    std::vector<Collider*> notes;
    for (float x : {0.5f, 1.5f, 2.5f}) {
        GameObject& g = Object("note", {x, 0.01f, 0});
        g.SetLayer(8);
        notes.push_back(&Box(g, {0.32f, 0.02f, 0.14f}));
        Body(g, 0.01f);
    }
    // A body with two colliders overlapping the sphere twice still appears once.
    GameObject& pair = Object("pair", {-1, 0.5f, 0});
    pair.SetLayer(8);
    Body(pair);
    for (float dx : {-0.2f, 0.2f}) {
        GameObject& part = scene.CreateGameObject("part", &pair.transform());
        part.SetLayer(8);
        part.transform().SetLocalPosition({dx, 0, 0});
        Box(part, {0.3f, 0.3f, 0.3f});
    }

    std::vector<Collider*> found;
    world.OverlapSphere({0, 0, 0}, 2, LayerBit(8), found);
    std::sort(found.begin(), found.end());
    std::vector<Collider*> expected{notes[0], notes[1]};
    // Both child colliders are expected although they share one body, so results count per
    // collider: two notes and two parts.
    for (auto& part : pair.children()) expected.push_back(part->GetComponent<BoxCollider>());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);  // the note at 2.5 reaches to 2.34: out

    // Reuses the filled vector: a size of 5 shows that the query replaces old results, as
    // appending would give 9.
    world.OverlapSphere({0, 0, 0}, 2, kAllLayers, found);
    EXPECT_EQ(found.size(), expected.size() + 1);  // and the desk

    std::array<Collider*, 2> buffer{};
    // Four colliders match, but the returned count stops at the buffer's size.
    EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 2, buffer, LayerBit(8)), 2);
}

// The sanitizers bring their own allocator: gcc says so by macro, clang by feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZER_ALLOCATOR 1
#endif
#endif

#if !defined(SANITIZER_ALLOCATOR)
thread_local std::size_t g_allocations = 0;  // on this thread only: engine workers may allocate meanwhile
#endif

TEST_F(PhysicsQueryTest, QueriesInAHotPathDoNotAllocate) {
#if defined(SANITIZER_ALLOCATOR)
    GTEST_SKIP() << "allocation counting is off under the sanitizers";
#else
    for (int i = 0; i < 50; ++i) Crate("c", {static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
    std::vector<Collider*> found;
    std::array<RaycastHit, 4> hits;
    RaycastHit hit;
    auto queries = [&] {
        // The crates form a grid of 10 by 5, so each query meets some of them.
        world.OverlapSphere({4, 0, 2}, 3, kAllLayers, found);
        world.RaycastNonAlloc({-5, 0, 2}, {1, 0, 0}, hits, 100, kAllLayers);
        world.Raycast({4, 10, 2}, {0, -1, 0}, 100, kAllLayers, hit);
    };
    queries();  // grows the buffers
    // Read only after the warm-up, so that growth on first use is not counted.
    std::size_t before = g_allocations;
    for (int i = 0; i < 10; ++i) queries();
    EXPECT_EQ(g_allocations, before);
    // Guards against passing merely because the overlap query found nothing.
    EXPECT_FALSE(found.empty());
#endif
}

}  // namespace
}  // namespace engine::test

#if !defined(SANITIZER_ALLOCATOR)
// Counts allocations for the test above; otherwise the global allocator as usual.
void* operator new(std::size_t size) {
    // The default array and nothrow forms forward to this one, so they are counted too.
    ++engine::test::g_allocations;
    // malloc(0) may return null, which would be mistaken for running out of memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Replaced together with operator new, since memory from malloc must go back through free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
