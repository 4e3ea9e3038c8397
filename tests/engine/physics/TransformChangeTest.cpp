#include <functional>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// A chain root -> mid -> leaf with a small box on the leaf, and a second root at x = 10. Both roots
// were placed once, so their own change counts match.
struct Chain {
    GameObject* root;
    GameObject* other;
    GameObject* mid;
    GameObject* leaf;
};

class TransformChangeTest : public PhysicsFixture {
protected:
    void Build(bool body) {
        root = &Object("root", {0, 0, 0});
        other = &Object("other", {10, 0, 0});
        mid = &scene.CreateGameObject("mid", &root->transform());
        leaf = &scene.CreateGameObject("leaf", &mid->transform());
        box = &Box(*leaf, {0.5f, 0.5f, 0.5f});
        if (body) {
            rb = &Body(*leaf);
            rb->SetUseGravity(false);
        }
        world.SyncTransforms();
    }
    // The collider the physics world sees straight below `above`, if any.
    Collider* Below(Vector3 above) {
        RaycastHit hit;
        return world.Raycast(above + Vector3{0, 5, 0}, {0, -1, 0}, 10, kAllLayers, hit) ? hit.collider
                                                                                        : nullptr;
    }

    GameObject* root = nullptr;
    GameObject* other = nullptr;
    GameObject* mid = nullptr;
    GameObject* leaf = nullptr;
    BoxCollider* box = nullptr;
    Rigidbody* rb = nullptr;
};

TEST_F(TransformChangeTest, AMoveOrReparentAnywhereAboveAColliderReachesIt) {
    struct Case {
        const char* name;
        std::function<void(const Chain&)> change;
    };
    const Case cases[] = {
        {"leaf moved",
         [](const Chain& t) {
             t.leaf->transform().SetLocalPosition({0, 0, 3});
         }},
        {"mid moved",
         [](const Chain& t) {
             t.mid->transform().Translate({2, 0, 0});
         }},
        {"root moved",
         [](const Chain& t) {
             t.root->transform().SetPosition({-3, 0, 1});
         }},
        {"root turned",
         [](const Chain& t) {
             t.root->transform().SetEulerAngles({0, 90, 0});
         }},
        // The chain's change counts sum alike before and after: only the parent differs.
        {"mid reparented, local pose kept",
         [](const Chain& t) { t.mid->transform().SetParent(&t.other->transform(), false); }},
        {"leaf reparented, local pose kept",
         [](const Chain& t) { t.leaf->transform().SetParent(&t.other->transform(), false); }},
        {"root put under the other root",
         [](const Chain& t) { t.root->transform().SetParent(&t.other->transform(), false); }},
    };
    for (bool body : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (body ? ", body" : ", static"));
            Build(body);
            leaf->transform().SetLocalPosition({1, 0, 0});
            Frames(1);
            const Vector3 before = leaf->transform().position();
            ASSERT_EQ(Below(before), box);
            c.change({root, other, mid, leaf});
            const Vector3 after = leaf->transform().position();
            ASSERT_GT((after - before).Magnitude(), 1);
            Frames(1);
            EXPECT_EQ(Below(after), box);
            EXPECT_EQ(Below(before), nullptr);
            // A body at rest stays where its transform was put.
            EXPECT_LT((leaf->transform().position() - after).Magnitude(), 1e-4f);
            scene.Destroy(*root);
            scene.Destroy(*other);
            Frames(1);
        }
    }
}

TEST_F(TransformChangeTest, AColliderMovedUnderABodyBecomesPartOfIt) {
    Build(false);
    Floor();
    GameObject& carrier = Object("carrier", {0, 3, 0});
    Body(carrier);
    Frames(1);
    leaf->transform().SetParent(&carrier.transform(), false);
    Seconds(2);
    EXPECT_NEAR(carrier.transform().position().y, 0.25f, 0.01f);  // resting on the floor on its box
}

}  // namespace
}  // namespace engine::test
