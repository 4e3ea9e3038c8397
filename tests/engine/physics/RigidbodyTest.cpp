#include "PhysicsFixture.h"
#include "engine/physics/SpringJoint.h"

namespace engine::test {
namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody& rb = Crate("c", {0, 10, 0});
    Frames(50);
    // Semi-implicit Euler: after n substeps of h the body fell g h² n(n+1)/2.
    const int n = 50 * world.settings().substeps;
    const float h = kStep / world.settings().substeps;
    float fallen = 9.81f * h * h * n * (n + 1) / 2;
    EXPECT_NEAR(rb.transform().position().y, 10 - fallen, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(rb.transform().position(), rb.position());
}

TEST_F(RigidbodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, mass 2, vector 4 along x
    };
    for (Case c : {Case{ForceMode::Force, 4.0f / 2 * kStep}, Case{ForceMode::Acceleration, 4 * kStep},
                   Case{ForceMode::Impulse, 4.0f / 2}, Case{ForceMode::VelocityChange, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody& rb = Crate("c", {0, 0, 0}, 2);
        rb.SetUseGravity(false);
        rb.AddForce({4, 0, 0}, c.mode);
        world.Step(kStep);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f);
        world.Step(kStep);  // a force lasts one step; the other modes act once
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f);
        scene.Destroy(rb.gameObject());
        scene.FlushDestroyed();
    }
}

TEST_F(RigidbodyTest, ExplosionFallsOffToTheRadiusAndStopsThere) {
    struct Case {
        Vector3 centre;  // sphere of radius 0.5 here; explosion at the origin, radius 5
        float upwards;
        float expectedSpeed;
        Vector3 expectedDirection;
    };
    const Case cases[] = {
        {{2.5f, 0, 0}, 0, 100 * (1 - 2.0f / 5), {1, 0, 0}},  // measured to the closest point
        {{0, 0, -4}, 0, 100 * (1 - 3.5f / 5), {0, 0, -1}},
        {{3, 0, 0}, 1, 100 * (1 - 2.5f / 5), Vector3{3, 1, 0}.Normalized()},  // centre moved down
        {{5.6f, 0, 0}, 0, 0, {}},                                             // beyond the radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre.x + c.centre.z);
        GameObject& g = Object("s", c.centre);
        g.AddComponent<SphereCollider>().SetRadius(0.5f);
        Rigidbody& rb = Body(g);
        rb.SetUseGravity(false);
        rb.Freeze();
        rb.AddExplosionForce(100, {0, 0, 0}, 5, c.upwards, ForceMode::VelocityChange);
        Vector3 v = rb.velocity();
        EXPECT_NEAR(v.Magnitude(), c.expectedSpeed, 1e-3f);
        if (c.expectedSpeed > 0) {
            EXPECT_NEAR(Vector3::Dot(v.Normalized(), c.expectedDirection), 1, 1e-5f);
        }
        EXPECT_EQ(rb.IsFrozen(), c.expectedSpeed == 0);  // a blast out of reach does not even wake it
        scene.Destroy(g);
        scene.FlushDestroyed();
    }
}

// A body an explosion sets off flies through the bodies in its way for a moment, never through
// static colliders, and collides with bodies again once its fling is over.
TEST_F(RigidbodyTest, ABlastedBodyPassesThroughBodiesForAMoment) {
    Floor();
    Rigidbody& blasted = Crate("blasted", {-8, 0.5f, 0});
    Rigidbody& inTheWay = Crate("inTheWay", {-6.5f, 0.5f, 0});
    Frames(5);
    blasted.AddExplosionForce(10, {-9, 0.5f, 0}, 0, 0, ForceMode::VelocityChange);
    Seconds(0.3f);
    EXPECT_GT(blasted.position().x, -5.5f) << "stopped by the body in its way";
    EXPECT_NEAR(inTheWay.position().x, -6.5f, 1e-3f);
    Seconds(4);
    ASSERT_LT(blasted.velocity().Magnitude(), 0.01f);
    EXPECT_NEAR(blasted.position().y, 0.5f, 0.01f) << "sank into the floor";
    Rigidbody& dropped = Crate("dropped", blasted.position() + Vector3{0, 2, 0});
    Seconds(1.5f);
    EXPECT_NEAR(dropped.position().y, 1.5f, 0.02f) << "fell through the landed body";
}

TEST_F(RigidbodyTest, KinematicSwitchHoldsTheBodyWhereItIs) {
    Rigidbody& rb = Crate("c", {0, 5, 0});
    Frames(10);
    rb.SetIsKinematic(true);
    Vector3 held = rb.transform().position();
    rb.AddForce({100, 0, 0}, ForceMode::Impulse);
    Frames(25);
    EXPECT_EQ(rb.transform().position(), held);

    // Its transform moves it, and a dynamic body in the way gets pushed.
    Rigidbody& other = Crate("o", held + Vector3{1.2f, 0, 0});
    other.SetUseGravity(false);
    for (int i = 0; i < 10; ++i) {
        rb.transform().Translate({0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(rb.position().x, 0.5f, 1e-5f);
    EXPECT_GT(other.transform().position().x, held.x + 1.2f + 0.1f);

    rb.SetIsKinematic(false);
    Frames(10);
    EXPECT_LT(rb.transform().position().y, held.y - 0.1f);
}

TEST_F(RigidbodyTest, RestingBodiesFallAsleepAndWakeOnAForce) {
    Floor();
    Rigidbody& rb = Crate("c", {0, 0.6f, 0});
    Seconds(2);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_EQ(world.awakeBodyCount(), 0);
    rb.AddForce({0, 300, 0});
    EXPECT_FALSE(rb.IsSleeping());
    Frames(1);
    EXPECT_GT(rb.velocity().y, 0);
}

class RigidbodyFrozenPileTest : public RigidbodyTest {
protected:
    // Three notes stacked flat on the floor, stepped until frozen.
    void SetUp() override {
        Floor();
        for (int i = 0; i < 3; ++i) notes.push_back(&Note({0, 0.011f + 0.0205f * i, 0}));
        Seconds(1.5f);
        for (Rigidbody* n : notes) ASSERT_TRUE(n->IsFrozen());
    }
    Rigidbody& Note(Vector3 at) {
        GameObject& g = Object("note", at);
        Box(g, {0.32f, 0.02f, 0.14f});
        Rigidbody& rb = Body(g, 0.01f);
        rb.SetFreezeWhenSettled(true);
        return rb;
    }
    std::vector<Rigidbody*> notes;
};

TEST_F(RigidbodyFrozenPileTest, OnlyAHardHitThawsIt) {
    EXPECT_NEAR(notes[2]->transform().position().y, 0.05f, 0.003f);  // the stack kept its shape
    EXPECT_EQ(world.awakeBodyCount(), 0);

    // A note landing on it is stopped as by the desk.
    Rigidbody& light = Note({0, 0.4f, 0});
    Seconds(1);
    for (Rigidbody* n : notes) EXPECT_TRUE(n->IsFrozen());
    EXPECT_NEAR(light.transform().position().y, 0.07f, 0.005f);

    // A heavy box dropped onto it thaws the note it hits.
    Crate("hammer", {0, 2, 0}, 0.5f);
    Seconds(0.7f);
    EXPECT_FALSE(light.IsFrozen());
}

TEST_F(RigidbodyFrozenPileTest, ANoteOverTheEdgeTipsOffRatherThanFreezeInTheAir) {
    // Flat on the stack, its centre of mass half a millimetre beyond the edge: it tips so slowly
    // that it counts as settled long before it falls.
    Rigidbody& over = Note({0.16f + 0.0005f, 0.07f, 0});
    Seconds(0.3f);
    EXPECT_FALSE(over.IsFrozen());
    Seconds(4);
    EXPECT_LT(over.gameObject().GetComponent<BoxCollider>()->bounds().min().y, 0.003f);  // down on the floor
    EXPECT_TRUE(over.IsFrozen());  // leaning on the stack
}

TEST_F(RigidbodyFrozenPileTest, AStaticColliderThawsWhatRestsOnItOnlyWhenItMoves) {
    GameObject& step = Object("step", {1, 0.05f, 0});
    Box(step, {0.5f, 0.1f, 0.5f});
    Rigidbody& onStep = Note({1, 0.111f, 0});
    Seconds(1.5f);
    ASSERT_TRUE(onStep.IsFrozen());
    for (int i = 0; i < 10; ++i) {
        step.transform().SetPosition({1, 0.05f, 0});  // written again, as an animation holding its key
        Frames(1);
    }
    EXPECT_TRUE(onStep.IsFrozen());
    step.transform().SetPosition({1, 0.04f, 0});
    Frames(1);
    EXPECT_FALSE(onStep.IsFrozen());
    for (Rigidbody* n : notes) EXPECT_TRUE(n->IsFrozen()) << "far from the step";
}

TEST_F(RigidbodyFrozenPileTest, ThawsWhenItsSupportGoesOrOnAnyPush) {
    scene.Destroy(notes[0]->gameObject());
    Frames(1);
    EXPECT_FALSE(notes[1]->IsFrozen());
    Seconds(0.2f);
    EXPECT_NEAR(notes[2]->transform().position().y, 0.03f, 0.003f);  // both fell onto the floor

    Seconds(2);
    ASSERT_TRUE(notes[1]->IsFrozen());
    notes[1]->SetVelocity({0, 0.1f, 0});
    EXPECT_FALSE(notes[1]->IsFrozen());
    notes[1]->Freeze();
    notes[1]->AddForce({0, 0.001f, 0});
    EXPECT_FALSE(notes[1]->IsFrozen());
    notes[1]->Freeze();
    notes[1]->transform().Translate({0, 0, 0.001f});
    Frames(1);
    EXPECT_FALSE(notes[1]->IsFrozen());
}

TEST_F(RigidbodyFrozenPileTest, PullingANoteOutThawsTheNotesOnIt) {
    GameObject& hand = Object("hand", notes[1]->transform().position());
    auto& joint = hand.AddComponent<SpringJoint>();
    joint.SetSpring(5);
    joint.SetDamper(0.05f);
    joint.SetConnectedBody(notes[1]);
    EXPECT_FALSE(notes[1]->IsFrozen());
    for (int i = 0; i < 20; ++i) {
        hand.transform().Translate({0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_FALSE(notes[2]->IsFrozen());
    EXPECT_GT(notes[1]->transform().position().x, 0.3f);
    Seconds(1);
    EXPECT_NEAR(notes[2]->transform().position().y, 0.03f, 0.01f);  // it dropped onto the bottom note
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsADynamicBody) {
    Rigidbody& rb = Crate("c", {0, 0, 0});
    rb.SetUseGravity(false);
    rb.SetVelocity({0, 0, -1});
    Frames(5);
    rb.transform().Translate({0, 0, 2});  // knock-back
    Frames(1);
    EXPECT_NEAR(rb.transform().position().z, -0.1f + 2 - 0.02f, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, -1, 1e-4f);
}

TEST_F(RigidbodyTest, InstantiateGivesAnIndependentBody) {
    GameObject& prefab = scene.CreateTemplate("note");
    prefab.AddComponent<BoxCollider>().SetSize({0.3f, 0.02f, 0.1f});
    Rigidbody& original = prefab.AddComponent<Rigidbody>();
    original.SetMass(0.01f);
    original.SetUseGravity(false);
    EXPECT_EQ(world.bodyCount(), 0);  // templates stay out of the world

    Rigidbody& a = scene.Instantiate(original, Vector3{0, 0, 0}, Quaternion::identity());
    Rigidbody& b = scene.Instantiate(a, Vector3{5, 0, 0}, Quaternion::identity());
    EXPECT_EQ(world.bodyCount(), 2);
    EXPECT_EQ(b.mass(), 0.01f);
    EXPECT_FALSE(b.useGravity());
    a.SetVelocity({1, 0, 0});
    Frames(10);
    EXPECT_NEAR(a.transform().position().x, 0.2f, 1e-4f);
    EXPECT_EQ(b.transform().position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(b.velocity(), Vector3{});

    scene.Destroy(a.gameObject());
    Frames(1);
    EXPECT_EQ(world.bodyCount(), 1);
    RaycastHit hit;
    EXPECT_TRUE(world.Raycast({5, 5, 0}, {0, -1, 0}, 10, kAllLayers, hit));
    EXPECT_EQ(hit.rigidbody(), &b);
}

}  // namespace
}  // namespace engine::test
