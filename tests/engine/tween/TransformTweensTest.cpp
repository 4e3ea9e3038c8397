/*
 * Checks the tweens that drive a Transform: moves, one-axis moves, scales and rotations, in world
 * and in local space. The fixture puts the child under a parent that is moved, turned and scaled,
 * so a tween that mixed up the two spaces would miss its end value. Tweens last one second and
 * start between frames of a quarter second, so two advances are the middle and four the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

class TweenTransformTest : public ::testing::Test {
protected:
    // The engine's first frame is clamped to one fixed step; the tweens start after it.
    void SetUp() override {
        Place();
        engine.RunFrame(0.25);
    }
    // Local (0, 1, 2) doubles to (0, 2, 4) and the quarter turn about y swings the 4 from z to x,
    // so the child starts near world (14, 2, 0). The table test calls this again before each case,
    // because a case leaves its end value behind in the same child.
    void Place() {
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
        parent.transform().SetLocalScale({2, 2, 2});
        t.SetLocalPosition({0, 1, 2});
        t.SetLocalScale({1, 1, 1});
    }
    // `advances` frames of 0.25 s; tweens started between frames first advance in the next one.
    void Run(int advances) {
        for (int i = 0; i < advances; ++i) engine.RunFrame(0.25);
    }

    // Must stay ahead of the two references below: members are initialized in declaration order,
    // and both objects are created in this engine's scene.
    Engine engine;
    GameObject& parent = engine.scene().CreateGameObject("parent");
    Transform& t = engine.scene().CreateGameObject("child", &parent.transform()).transform();
};

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct MoveCase {
    std::string name;
    std::function<Tween(Transform&)> start;
    std::function<Vector3(const Transform&)> read;
    std::function<Vector3(Vector3 from)> end;  // the end value from the value at the start
};

}  // namespace

TEST_F(TweenTransformTest, MovesAndScalesReachTheirEndThroughTheMiddle) {
    auto world = [](const Transform& x) { return x.position(); };
    auto local = [](const Transform& x) { return x.localPosition(); };
    auto scale = [](const Transform& x) { return x.localScale(); };
    const MoveCase cases[] = {
        {"Move",
         [](Transform& x) {
             return TransformTweens::Move(x, {20, 4, 0}, 1);
         },
         world,
         [](Vector3) {
             return Vector3{20, 4, 0};
         }},
        {"MoveX", [](Transform& x) { return TransformTweens::MoveX(x, -3, 1); }, world,
         [](Vector3 p) {
             // The other axes come from the start value, so the check also fails if a one-axis
             // tween disturbs them.
             return Vector3{-3, p.y, p.z};
         }},
        {"MoveY", [](Transform& x) { return TransformTweens::MoveY(x, 4, 1); }, world,
         [](Vector3 p) {
             return Vector3{p.x, 4, p.z};
         }},
        {"MoveZ", [](Transform& x) { return TransformTweens::MoveZ(x, 9, 1); }, world,
         [](Vector3 p) {
             return Vector3{p.x, p.y, 9};
         }},
        {"LocalMove",
         [](Transform& x) {
             return TransformTweens::LocalMove(x, {1, 2, 3}, 1);
         },
         local,
         [](Vector3) {
             return Vector3{1, 2, 3};
         }},
        {"LocalMoveX", [](Transform& x) { return TransformTweens::LocalMoveX(x, 5, 1); }, local,
         [](Vector3 p) {
             return Vector3{5, p.y, p.z};
         }},
        {"LocalMoveY", [](Transform& x) { return TransformTweens::LocalMoveY(x, -2, 1); }, local,
         [](Vector3 p) {
             return Vector3{p.x, -2, p.z};
         }},
        {"LocalMoveZ", [](Transform& x) { return TransformTweens::LocalMoveZ(x, 0, 1); }, local,
         [](Vector3 p) {
             return Vector3{p.x, p.y, 0};
         }},
        {"Scale",
         [](Transform& x) {
             return TransformTweens::Scale(x, {2, 4, 6}, 1);
         },
         scale,
         [](Vector3) {
             return Vector3{2, 4, 6};
         }},
        {"ScaleUniform", [](Transform& x) { return TransformTweens::Scale(x, 3.0f, 1); }, scale,
         [](Vector3) {
             return Vector3{3, 3, 3};
         }},
    };
    for (const MoveCase& c : cases) {
        Place();
        const Vector3 from = c.read(t);
        const Vector3 to = c.end(from);
        // Linear makes half the time half the way, as the Lerp below expects; the default out-quad
        // would already be at 0.75.
        c.start(t).SetEase(Ease::Linear);
        Run(2);
        ExpectNear(c.read(t), Vector3::Lerp(from, to, 0.5f), c.name + " halfway");
        Run(2);
        ExpectNear(c.read(t), to, c.name + " at the end");
        // A tween left running would go on writing to the child that the next case uses.
        EXPECT_EQ(engine.tweens().ActiveCount(), 0u) << c.name;
    }
}

TEST_F(TweenTransformTest, OneAxisMoveLeavesTheOtherAxesToOthers) {
    TransformTweens::MoveY(t, 4, 1);
    Run(1);
    // Another writer changes x and z in mid-tween and passes y back unchanged. The next advance
    // must keep these values, not restore those from the tween's start.
    t.SetPosition({7, t.position().y, -7});
    Run(1);
    EXPECT_FLOAT_EQ(t.position().x, 7);
    EXPECT_FLOAT_EQ(t.position().z, -7);
}

TEST_F(TweenTransformTest, RotationsTakeTheShortestArc) {
    // From 10 to 350 degrees is 20 degrees backwards, so halfway is 0; interpolating the plain
    // angles would give 180.
    t.SetRotation(Quaternion::Euler(0, 10, 0));
    TransformTweens::Rotate(t, Vector3{0, 350, 0}, 1).SetEase(Ease::Linear);
    Run(2);
    EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::identity()), 0.05f) << "through 0, not 180";
    Run(2);
    EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Euler(0, 350, 0)), 0.05f);

    t.SetLocalRotation(Quaternion::identity());
    TransformTweens::LocalRotate(t, Vector3{90, 0, 0}, 1).SetEase(Ease::Linear);
    Run(2);
    EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(45, 0, 0)), 0.05f);
    Run(2);
    EXPECT_EQ(t.localRotation(), Quaternion::Euler(90, 0, 0));
}
