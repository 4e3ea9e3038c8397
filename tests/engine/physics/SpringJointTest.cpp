#include "PhysicsFixture.h"
#include "engine/physics/SpringJoint.h"

namespace engine::test {
namespace {

class SpringJointTest : public PhysicsFixture {
protected:
    // A banknote held by a hand that has no body and follows its transform.
    SpringJoint& Hold(Rigidbody& note, Vector3 handAt, float spring, float damper) {
        GameObject& hand = Object("hand", handAt);
        auto& joint = hand.AddComponent<SpringJoint>();
        joint.SetSpring(spring);
        joint.SetDamper(damper);
        joint.SetConnectedBody(&note);
        return joint;
    }
    Rigidbody& Note(Vector3 at) {
        GameObject& g = Object("note", at);
        Box(g, {0.32f, 0.02f, 0.14f});
        return Body(g, 0.01f);
    }
};

TEST_F(SpringJointTest, PullsTheBodyAfterAMovingAnchor) {
    Rigidbody& note = Note({0, 1, 0});
    SpringJoint& joint = Hold(note, {0, 1, 0}, 50, 1);
    Transform& hand = joint.transform();
    for (int i = 0; i < 100; ++i) {  // the finger drags at 1 m/s along x
        hand.Translate({0.02f, 0, 0});
        Frames(1);
    }
    Vector3 lag = hand.position() - note.transform().position();
    EXPECT_NEAR(lag.x, 0, 0.05f);
    EXPECT_NEAR(note.velocity().x, 1, 0.05f);
    // Hanging: the spring carries the weight with a stretch of m g / k.
    EXPECT_NEAR(lag.y, 0.01f * 9.81f / 50, 0.002f);

    // The finger stops: so does the note, hanging under it (the damper acts along the spring only,
    // so a sideways swing of a few tenths of a millimetre goes on).
    Seconds(2);
    EXPECT_LT(note.velocity().Magnitude(), 0.05f);
    EXPECT_NEAR((hand.position() - note.transform().position()).Magnitude(), 0.01f * 9.81f / 50, 0.001f);
}

TEST_F(SpringJointTest, ActsOnlyOutsideTheDistanceRange) {
    struct Case {
        float start;     // distance from the anchor along x
        float expected;  // where the body comes to rest
    };
    for (Case c : {Case{1.0f, 1.0f}, Case{3.0f, 2.0f}, Case{0.2f, 0.5f}}) {
        SCOPED_TRACE(c.start);
        Rigidbody& note = Note({c.start, 0, 0});
        note.SetUseGravity(false);
        SpringJoint& joint = Hold(note, {0, 0, 0}, 20, 2);  // overdamped: no overshoot
        joint.SetMinDistance(0.5f);
        joint.SetMaxDistance(2);
        Seconds(3);
        EXPECT_NEAR(note.transform().position().x, c.expected, 0.02f);
        scene.Destroy(note.gameObject());
        scene.Destroy(joint.gameObject());
        Frames(1);
    }
}

TEST_F(SpringJointTest, PullsBackADynamicAnchorBodyAndCopiesKeepTheirOwnBody) {
    // A dumbbell: two bodies joined by a spring inside one hierarchy.
    GameObject& root = Object("root", {0, 0, 0});
    Body(root).SetUseGravity(false);
    root.AddComponent<SphereCollider>().SetRadius(0.1f);
    GameObject& end = scene.CreateGameObject("end", &root.transform());
    end.transform().SetLocalPosition({1, 0, 0});
    end.AddComponent<SphereCollider>().SetRadius(0.1f);
    Rigidbody& endBody = Body(end);
    endBody.SetUseGravity(false);
    auto& joint = root.AddComponent<SpringJoint>();
    joint.SetConnectedBody(&endBody);
    joint.SetSpring(20);
    joint.SetDamper(2);
    joint.SetMinDistance(0.5f);
    joint.SetMaxDistance(0.5f);

    GameObject& copy = scene.Instantiate(root, Vector3{0, 5, 0}, Quaternion::identity());
    auto* copyJoint = copy.GetComponent<SpringJoint>();
    ASSERT_NE(copyJoint->connectedBody(), nullptr);
    EXPECT_EQ(&copyJoint->connectedBody()->gameObject(), copy.children()[0].get());

    // Both ends move towards each other until 0.5 apart; the centre stays put.
    Seconds(3);
    for (GameObject* g : {&root, &copy}) {
        Vector3 a = g->transform().position(), b = g->children()[0]->transform().position();
        EXPECT_NEAR((a - b).Magnitude(), 0.5f, 0.01f);
        EXPECT_NEAR((a + b).x / 2, 0.5f, 0.01f);
    }
}

}  // namespace
}  // namespace engine::test
