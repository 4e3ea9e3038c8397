/*
 * Drives trigger contacts through the physics fixture and compares the exact lines that listening
 * objects log, in the form receiver, event, other object. Tests place boxes in or near a 2 m zone
 * at the origin, step frames and then drain the log with TakeLog, so a comparison covers just what
 * happened since the last drain. The cases cover the order of enter, stay and exit, contacts that
 * end between steps, the need for a body, and callbacks that switch colliders off while exits are
 * still going out.
 */
#include "PhysicsFixture.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

class TriggerTest : public PhysicsFixture {
protected:
    // A static trigger zone of 2 m at the origin and a kinematic probe outside it.
    void SetUp() override {
        zone = &Object("zone", {0, 0, 0});
        Box(*zone, {2, 2, 2}, true);
        Listen(*zone);
    }
    // The kinematic body keeps the probe where a test puts it and still lets it touch the static
    // zone, which a collider without a body could not do. At 0.5 m a side it spans 0.25 to 0.75
    // when placed at x = 0.5, well within the zone's -1 to 1.
    GameObject& Probe(const std::string& name, Vector3 at) {
        GameObject& g = Object(name, at);
        Box(g, {0.5f, 0.5f, 0.5f});
        Body(g, 1, true);
        Listen(g);
        return g;
    }
    GameObject* zone = nullptr;
};

TEST_F(TriggerTest, EnterStayExitReachBothSidesInPairOrder) {
    GameObject& a = Probe("a", {5, 0, 0});
    GameObject& b = Probe("b", {-5, 0, 0});
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());

    // b's pair begins first, so it comes first although a's collider is older.
    b.transform().SetPosition({-0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"zone enter b", "b enter zone"}));
    a.transform().SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"zone stay b", "b stay zone", "zone enter a", "a enter zone"}));
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"zone stay b", "b stay zone", "zone stay a", "a stay zone"}));

    // The exits of a step come before its stays.
    b.transform().SetPosition({-5, 0, 0});
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"zone exit b", "b exit zone", "zone stay a", "a stay zone"}));
}

TEST_F(TriggerTest, SwitchingOffOrDestroyingEndsContactsAtOnce) {
    enum class End { DisableCollider, DeactivateObject, DestroyObject, DisableZoneCollider };
    for (End end :
         {End::DisableCollider, End::DeactivateObject, End::DestroyObject, End::DisableZoneCollider}) {
        SCOPED_TRACE(static_cast<int>(end));
        GameObject& a = Probe("a", {0, 0, 0});
        Frames(2);
        // Throws away the enter and stay lines, so that the check after the switch sees the exits
        // alone.
        TakeLog();
        switch (end) {
            case End::DisableCollider:
                a.GetComponent<BoxCollider>()->SetEnabled(false);
                break;
            case End::DeactivateObject:
                a.SetActive(false);
                break;
            case End::DestroyObject:
                scene.Destroy(a);
                // The flush completes the destruction here, as the check below runs no frame
                // before it reads the log.
                scene.FlushDestroyed();
                break;
            case End::DisableZoneCollider:
                zone->GetComponent<BoxCollider>()->SetEnabled(false);
                break;
        }
        // No frame has run since the switch, so both exits must have been sent from within the
        // call that ended the contact.
        EXPECT_EQ(TakeLog(), (Log{"zone exit a", "a exit zone"}));
        Frames(2);
        EXPECT_TRUE(TakeLog().empty());
        if (end == End::DisableZoneCollider) zone->GetComponent<BoxCollider>()->SetEnabled(true);
        if (end != End::DestroyObject) scene.Destroy(a);
        Frames(1);
        TakeLog();
    }
}

TEST_F(TriggerTest, NeedsABodyOnOneSide) {
    // The wall spans x = 0 to 1 and overlaps the zone from the start, so the missing body is the
    // one reason for silence.
    GameObject& wall = Object("wall", {0.5f, 0, 0});
    Box(wall, {1, 1, 1});
    Listen(wall);
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());  // two static colliders never touch

    Body(wall, 1, true);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"zone enter wall", "wall enter zone"}));
}

TEST_F(TriggerTest, MovingTriggerFindsSleepingBodyAndNeverPushesIt) {
    Floor({0, -5, 0});
    Rigidbody& enemy = Crate("enemy", {4, -4.5f, 0});
    Listen(enemy.gameObject());
    Seconds(2);
    ASSERT_TRUE(enemy.IsSleeping());
    Vector3 rest = enemy.transform().position();
    TakeLog();

    // A bullet: a trigger without a body, moved by its transform.
    GameObject& bullet = Object("bullet", {0, -4.5f, 0});
    Box(bullet, {0.2f, 0.2f, 0.2f}, true);
    Listen(bullet);
    bool entered = false;
    // Forty steps of 0.2 m carry the bullet from x = 0 to x = 8, past the enemy at x = 4. At y =
    // -4.5 it stays below the zone.
    for (int i = 0; i < 40; ++i) {
        bullet.transform().Translate({0.2f, 0, 0});
        Frames(1);
        for (auto& line : TakeLog()) entered = entered || line == "bullet enter enemy";
    }
    EXPECT_TRUE(entered);
    EXPECT_NEAR((enemy.transform().position() - rest).Magnitude(), 0, 1e-3f);
}

TEST_F(TriggerTest, DynamicBodyFallsThroughTriggerAndAColliderOnAChildReportsToItsBody) {
    GameObject& parent = Object("parent", {0, 3, 0});
    Body(parent);
    GameObject& child = scene.CreateGameObject("child", &parent.transform());
    Box(child, {0.5f, 0.5f, 0.5f});
    Listen(parent);
    Seconds(1.5f);
    Log got = TakeLog();
    auto has = [&](const std::string& s) { return std::find(got.begin(), got.end(), s) != got.end(); };
    // The zone is told of the object that holds the collider, the child, while the callback on the
    // other side goes to the parent that holds the body.
    EXPECT_TRUE(has("zone enter child"));
    EXPECT_TRUE(has("parent enter zone"));
    EXPECT_TRUE(has("parent exit zone"));
    EXPECT_LT(parent.transform().position().y, -2);
}

// Switches another object's collider off when its object's trigger contact ends.
struct SwitchOffOnExit : ComponentT<SwitchOffOnExit>, TriggerListener {
    explicit SwitchOffOnExit(Collider* c) : target(c) {}
    void OnTriggerExit(Collider&) override {
        if (target) target->SetEnabled(false);
    }
    Handle<Collider> target;
};

TEST_F(TriggerTest, ExitsThatSwitchOffAnotherColliderStillReachEveryPairOnce) {
    GameObject& inner = Object("inner", {0, 0, 0});
    Box(inner, {1, 1, 1}, true);
    Listen(inner);
    GameObject& core = Object("core", {-0.25f, 0, 0});
    Box(core, {0.4f, 0.4f, 0.4f}, true);
    Listen(core);
    // On x, a spans 0.25 to 0.75 and overlaps the zone and inner (-0.5 to 0.5) but not core (-0.45
    // to -0.05); b spans -0.25 to 0.25 and overlaps all three.
    GameObject& a = Probe("a", {0.5f, 0, 0});
    GameObject& b = Probe("b", {0, 0, 0});
    a.AddComponent<SwitchOffOnExit>(b.GetComponent<BoxCollider>());
    Frames(2);
    TakeLog();

    // The zone's exits go out one pair after the other; a's switches b off, whose own contacts end
    // in the middle of them.
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Log{"zone exit a", "a exit zone", "inner exit b", "b exit inner", "core exit b",
                              "b exit core", "zone exit b", "b exit zone"}));
    Frames(1);
    // With the zone and b off, the pair of inner and a is the one contact left.
    EXPECT_EQ(TakeLog(), (Log{"inner stay a", "a stay inner"}));
}

TEST_F(TriggerTest, AColliderMadeAfterAnotherWasSwitchedOffStartsAsNew) {
    // A trigger switched off leaves its world state behind, which the next collider reuses.
    GameObject& old = Object("old", {6, 0, 0});
    Box(old, {1, 1, 1}, true);
    Frames(1);
    old.SetActive(false);
    GameObject& floor = Floor({0, -5, 0});
    Rigidbody& crate = Crate("crate", {0, -3, 0});
    Listen(crate.gameObject());
    Listen(floor);
    Seconds(2);
    EXPECT_NEAR(crate.transform().position().y, -4.5f, 0.05f) << "the floor is solid";
    EXPECT_TRUE(TakeLog().empty());

    // Switched on again inside the zone, the trigger starts its contacts anew.
    Listen(old);
    old.transform().SetPosition({0.5f, 0, 0});
    // Without a body, old and the static zone would not touch.
    Body(old, 1, true);
    old.SetActive(true);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"zone enter old", "old enter zone"}));
}

}  // namespace
}  // namespace engine::test
