/*
 * Checks when the contact dispatcher creates, keeps and drops the manifold of a pair of bodies.
 * Each test moves the second rod to a pose, runs one detection pass of a Bullet collision world
 * and then reads the dispatcher's manifolds. State carries over from pass to pass within a test,
 * which is what the tests on keeping and parting rely on.
 */
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <gtest/gtest.h>

#include "engine/physics/internal/ContactDispatcher.h"

namespace engine {
namespace {

// Two bodies in a bare collision world: the first at rest at the origin, the second placed by
// each case. Thin rods at 45 degrees have boxes much larger than themselves, so two parallel rods
// side by side overlap in the broadphase without touching.
class ContactDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        a_.setCollisionShape(&rod_);
        a_.setWorldTransform(Diagonal({0, 0, 0}));
        b_.setCollisionShape(&rod_);
        world_.addCollisionObject(&a_);
        world_.addCollisionObject(&b_);
    }

    static btTransform Diagonal(const btVector3& at) {
        return btTransform(btQuaternion(btVector3(0, 0, 1), SIMD_PI / 4), at);
    }

    void Detect(const btTransform& pose) {
        b_.setWorldTransform(pose);
        world_.performDiscreteCollisionDetection();
    }

    int ContactPoints() {
        int n = 0;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i)
            n += dispatcher_.getManifoldByIndexInternal(i)->getNumContacts();
        return n;
    }

    // The order matters: the dispatcher is built from the configuration, and the world from the
    // dispatcher and the broadphase.
    btDefaultCollisionConfiguration configuration_;
    ContactDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    btBoxShape rod_{btVector3(1, 0.05f, 0.05f)};
    btCollisionObject a_, b_;
};

TEST_F(ContactDispatcherTest, PairThatOverlapsWithoutTouchingKeepsNoManifold) {
    // The offset runs at right angles to the rods and puts 0.85 between their axes, far more than
    // their thickness of 0.1. Their bounding boxes reach about 0.74 each way, so at 0.6 along x
    // and y they still overlap.
    Detect(Diagonal({0.6f, -0.6f, 0}));
    EXPECT_EQ(broadphase_.getOverlappingPairCache()->getNumOverlappingPairs(), 1);
    EXPECT_EQ(dispatcher_.getNumManifolds(), 0);
}

TEST_F(ContactDispatcherTest, TouchingPairKeepsItsContactsFromStepToStep) {
    Detect(Diagonal({0, 0.05f, 0}));
    ASSERT_EQ(dispatcher_.getNumManifolds(), 1);
    const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(0);
    EXPECT_GT(manifold->getNumContacts(), 0);
    Detect(Diagonal({0, 0.05f, 0}));
    ASSERT_EQ(dispatcher_.getNumManifolds(), 1);
    // The same pointer shows that the manifold was carried over, not freed and made again.
    EXPECT_EQ(dispatcher_.getManifoldByIndexInternal(0), manifold);
    EXPECT_GT(ContactPoints(), 0);
}

TEST_F(ContactDispatcherTest, PairDropsItsManifoldWhenItParts) {
    Detect(Diagonal({0, 0.05f, 0}));
    ASSERT_GT(ContactPoints(), 0);
    Detect(Diagonal({0.6f, -0.6f, 0}));
    EXPECT_EQ(dispatcher_.getNumManifolds(), 0);
    // Coming back together must produce contacts anew, so dropping the manifold may not leave the
    // pair dead.
    Detect(Diagonal({0, 0.05f, 0}));
    EXPECT_GT(ContactPoints(), 0);
}

}  // namespace
}  // namespace engine
