/*
 * Checks collision shapes at two levels. The first tests query bare shape geometry for closest
 * points and ray hits, with no engine involved, against tables worked out by hand. The later ones
 * build objects through the physics fixture and step whole frames to see how world scale, the body
 * hierarchy and the layer matrix affect colliders and falling crates.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

ShapeGeometry Shape(ShapeGeometry::Kind kind, Vector3 halfExtents, float radius = 0, float halfLength = 0) {
    ShapeGeometry g;
    g.kind = kind;
    g.halfExtents = halfExtents;
    g.radius = radius;
    g.halfLength = halfLength;
    return g;
}

TEST(ColliderGeometryTest, ClosestPoints) {
    using K = ShapeGeometry::Kind;
    ShapeGeometry box = Shape(K::Box, {1, 2, 3});
    ShapeGeometry sphere = Shape(K::Sphere, {}, 2);
    ShapeGeometry capsule = Shape(K::Capsule, {}, 0.5f, 1);  // along y, caps centred at ±1
    // The quarter turn swaps the half extents 1 and 3 between x and z. From x = 14 the nearest
    // point is therefore 10 + 3 = 13, and from z = 9 it is z = 1.
    ShapeGeometry turned = box;
    turned.position = {10, 0, 0};
    turned.rotation = Quaternion::Euler(0, 90, 0);  // its x axis now along world −z
    struct Case {
        const ShapeGeometry* shape;
        Vector3 query, expected;
    } cases[] = {
        {&box, {5, 0, 0}, {1, 0, 0}},
        {&box, {5, 5, -5}, {1, 2, -3}},
        {&box, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},  // inside: the point itself
        {&sphere, {0, 0, 6}, {0, 0, 2}},
        {&capsule, {3, 0.5f, 0}, {0.5f, 0.5f, 0}},
        {&capsule, {0, 4, 0}, {0, 1.5f, 0}},
        {&turned, {10, 0, 9}, {10, 0, 1}},
        {&turned, {14, 0, 0}, {13, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 p = c.shape->ClosestPoint(c.query);
        EXPECT_NEAR((p - c.expected).Magnitude(), 0, 1e-5f)
            << c.query.x << "," << c.query.y << "," << c.query.z;
    }
}

TEST(ColliderGeometryTest, RayHitsAndMisses) {
    using K = ShapeGeometry::Kind;
    ShapeGeometry box = Shape(K::Box, {1, 1, 1});
    box.rotation = Quaternion::Euler(0, 45, 0);
    ShapeGeometry sphere = Shape(K::Sphere, {}, 1);
    ShapeGeometry capsule = Shape(K::Capsule, {}, 0.5f, 1);
    capsule.axis = 0;  // along x
    // Half the diagonal of the box's 2 by 2 cross-section. Turned by 45 degrees, the box points an
    // edge at the ray, which meets it after 5 - 1.414 = 3.586. Two faces share that edge, and the
    // expected normal settles on the one facing +z.
    const float d = std::sqrt(2.0f);
    struct Case {
        const char* what;
        const ShapeGeometry* shape;
        Vector3 origin, direction;
        bool hit;
        float distance;
        Vector3 normal;
    } cases[] = {
        {"turned box edge-on", &box, {-5, 0, 0}, {1, 0, 0}, true, 5 - d, Vector3{-1, 0, 1}.Normalized()},
        {"sphere", &sphere, {0, -5, 0}, {0, 1, 0}, true, 4, {0, -1, 0}},
        {"sphere behind", &sphere, {0, 5, 0}, {0, 1, 0}, false, 0, {}},
        {"capsule side", &capsule, {0.5f, 5, 0}, {0, -1, 0}, true, 4.5f, {0, 1, 0}},
        {"capsule cap", &capsule, {5, 0, 0}, {-1, 0, 0}, true, 3.5f, {1, 0, 0}},
        {"capsule missed", &capsule, {0, 5, 0.6f}, {0, -1, 0}, false, 0, {}},
        {"from inside", &capsule, {0, 0, 0}, {0, 1, 0}, false, 0, {}},
        {"too short", &sphere, {0, -5, 0}, {0, 1, 0}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float distance = 0;
        Vector3 normal;
        // The same ray reaches the sphere at distance 4, so a limit of 3.9 must turn the hit into
        // a miss.
        float max = std::string(c.what) == "too short" ? 3.9f : 100;
        ASSERT_EQ(c.shape->Raycast(c.origin, c.direction, max, distance, normal), c.hit);
        // After a miss, distance and normal are not checked.
        if (!c.hit) continue;
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        EXPECT_NEAR((normal - c.normal).Magnitude(), 0, 1e-4f);
    }
}

class ColliderTest : public PhysicsFixture {};

TEST_F(ColliderTest, WorldScaleScalesTheShape) {
    Floor();
    GameObject& parent = Object("parent", {0, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& g = scene.CreateGameObject("crate", &parent.transform());
    g.transform().SetLocalPosition({0, 2, 0});
    // Multiplied by the parent's 2, the world scale is (2, 1, 2). The box is thus 1 tall, with a
    // half extent of 0.5; its object sits at y = 2 * 2 = 4, and the centre offset of 0.5 * 1 puts
    // the middle at 4.5.
    g.transform().SetLocalScale({1, 0.5f, 1});
    auto& box = Box(g, {1, 1, 1});
    box.SetCenter({0, 0.5f, 0});
    EXPECT_NEAR(box.bounds().extents.y, 0.5f, 1e-6f);
    EXPECT_NEAR(box.bounds().center.y, 4.5f, 1e-6f);
    Body(g);
    Seconds(2);
    // The scaled box (1 m tall, centre 0.5 m above the origin) rests on the floor.
    EXPECT_NEAR(g.transform().position().y, 0, 0.01f);
    // Seen from below, the nearest point lies on the bottom face, which is level with the object's
    // origin and so with the floor.
    EXPECT_NEAR(box.ClosestPoint({0, -3, 0}).y, 0, 0.01f);
}

// The owner is looked up among enabled bodies, starting at the collider's own object. Adding a
// body to the child takes the box over from the root, disabling it gives the box back, and with
// both disabled there is no owner.
TEST_F(ColliderTest, BelongsToTheNearestBodyAbove) {
    GameObject& root = Object("root", {0, 0, 0});
    Rigidbody& rootBody = Body(root);
    GameObject& child = scene.CreateGameObject("child", &root.transform());
    auto& box = Box(child, {1, 1, 1});
    EXPECT_EQ(box.attachedRigidbody(), &rootBody);
    Rigidbody& own = Body(child);
    EXPECT_EQ(box.attachedRigidbody(), &own);
    own.SetEnabled(false);
    EXPECT_EQ(box.attachedRigidbody(), &rootBody);
    rootBody.SetEnabled(false);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
}

class PhysicsWorldTest : public PhysicsFixture {};

TEST_F(PhysicsWorldTest, LayerMatrixStopsCollisions) {
    Floor().SetLayer(9);
    Rigidbody& ghost = Crate("ghost", {-2, 1, 0});
    ghost.gameObject().SetLayer(8);
    Rigidbody& solid = Crate("solid", {2, 1, 0});
    Rigidbody& switched = Crate("switched", {0, 1, 0});
    // Set as (8, 9) and read back as (9, 8): the matrix is symmetric, so one call covers both
    // orders.
    world.SetLayerCollision(8, 9, false);
    EXPECT_FALSE(world.GetLayerCollision(9, 8));
    Seconds(1);
    // One second of free fall is nearly 5 m, so a crate that passes through the floor is well
    // below -1, while a stopped one rests with its centre at its half height of 0.5.
    EXPECT_LT(ghost.transform().position().y, -1);
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.01f);

    // A layer change at run time takes effect too.
    switched.gameObject().SetLayer(8);
    // The crate has been resting on the floor and may be asleep; a sleeping body would not start
    // to fall just because its layer changed.
    switched.WakeUp();
    Seconds(1);
    EXPECT_LT(switched.transform().position().y, -1);
}

}  // namespace
}  // namespace engine::test
