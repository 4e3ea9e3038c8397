#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// The pose of a capsule dropped onto a floor, tipping over as it lands, after each of 60 steps; with
// `boxes`, crates fall at the same time far away, where the capsule never meets them.
std::vector<uint32_t> CapsuleDrop(bool boxes) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& floor = scene.CreateGameObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    GameObject& capsule = scene.CreateGameObject("capsule");
    capsule.transform().SetPositionAndRotation({0, 1.5f, 0}, Quaternion::Euler({0, 0, 20}));
    capsule.AddComponent<CapsuleCollider>().SetHeight(2);
    Rigidbody& body = capsule.AddComponent<Rigidbody>();
    for (int i = 0; boxes && i < 4; ++i) {
        GameObject& crate = scene.CreateGameObject("crate");
        crate.transform().SetPosition({12.0f + 1.5f * i, 3, 0});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>();
    }
    std::vector<uint32_t> poses;
    for (int i = 0; i < 60; ++i) {
        engine.physics().Step(0.02f);
        const Vector3 p = body.position();
        const Quaternion q = body.rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) poses.push_back(std::bit_cast<uint32_t>(v));
    }
    return poses;
}

// Boxes take substeps; a body that cannot meet an awake box takes each step whole, as if the boxes
// were not there at all.
TEST(StepTest, BodiesThatCannotMeetAnAwakeBoxStepAsIfItWereNotThere) {
    EXPECT_TRUE(CapsuleDrop(false) == CapsuleDrop(true));
}

class ColliderPlacementTest : public PhysicsFixture {
protected:
    // A body whose only collider, a ball of radius 0.5, sits half a metre above its origin.
    Rigidbody& Ball(const std::string& name, Vector3 at) {
        GameObject& g = Object(name, at);
        auto& sphere = g.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetCenter({0, 0.5f, 0});
        return Body(g);
    }
};

// A collider off its body's centre touches the floor, another such body and triggers where it is.
TEST_F(ColliderPlacementTest, ABodysOnlyColliderOffItsCentreCollidesWhereItIs) {
    Floor();
    GameObject& zone = Object("zone", {0, 1, 0});
    Box(zone, {3, 3, 3}, true);
    Listen(zone);
    Rigidbody& lower = Ball("lower", {0, 0.5f, 0});
    Rigidbody& upper = Ball("upper", {0.001f, 2.5f, 0});
    Seconds(3);
    EXPECT_NEAR(lower.position().y, 0, 0.01f) << "its ball rests on the floor";
    EXPECT_NEAR(upper.position().y, 1, 0.02f) << "its ball rests on the other";
    const std::vector<std::string> entered = TakeLog();
    EXPECT_NE(std::find(entered.begin(), entered.end(), "zone enter lower"), entered.end());
    EXPECT_NE(std::find(entered.begin(), entered.end(), "zone enter upper"), entered.end());
}

struct SlopeOutcome {
    Vector3 start, end;
    bool frozen;
};

// A note set down at rest on the middle of a ramp tilted by `degrees`, its lower end towards -x,
// after `seconds`.
SlopeOutcome NoteOnRamp(float degrees, float seconds) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& floor = scene.CreateGameObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    const Quaternion tilt = Quaternion::Euler({0, 0, degrees});
    GameObject& ramp = scene.CreateGameObject("ramp");
    ramp.transform().SetPositionAndRotation({0, 0.6f, 0}, tilt);
    ramp.AddComponent<BoxCollider>().SetSize({2, 0.2f, 1});
    GameObject& note = scene.CreateGameObject("note");
    note.transform().SetPositionAndRotation(Vector3{0, 0.6f, 0} + tilt * Vector3{0, 0.111f, 0}, tilt);
    note.AddComponent<BoxCollider>().SetSize({0.32f, 0.02f, 0.14f});
    Rigidbody& body = note.AddComponent<Rigidbody>();
    body.SetMass(0.01f);
    body.SetFreezeWhenSettled(true);
    const Vector3 start = note.transform().position();
    for (int i = 0; i < seconds / 0.02f; ++i) engine.physics().Step(0.02f);
    return {start, body.position(), body.IsFrozen()};
}

// A settled note freezes on a gentle slope, where friction holds it; on a steeper one that
// friction would also hold, it slips down rather than stand frozen, as a note jostled by the others
// landing on a pile does.
TEST(SlopeTest, ANoteFreezesOnAGentleSlopeAndSlipsDownASteepOne) {
    const SlopeOutcome gentle = NoteOnRamp(6, 2);
    EXPECT_TRUE(gentle.frozen);
    EXPECT_LT((gentle.end - gentle.start).Magnitude(), 0.01f);

    const SlopeOutcome steep = NoteOnRamp(20, 8);
    EXPECT_LT(steep.end.x, -1) << "off the ramp's lower end";
    EXPECT_LT(steep.end.y, 0.05f) << "down on the floor";
    EXPECT_TRUE(steep.frozen);
}

}  // namespace
}  // namespace engine::test
