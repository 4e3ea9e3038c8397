#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// The main camera, 10 m up and 5 back, looking down at 60 degrees.
Camera& MakeCamera(Engine& e) {
    GameObject& go = e.scene().CreateGameObject("cam");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 10, -5});
    go.transform().SetRotation(Quaternion::Euler(60, 0, 0));
    return go.AddComponent<Camera>();
}

}  // namespace

TEST(Camera, ScreenPointRayAndProjectionAgree) {
    Engine e;
    Camera& cam = MakeCamera(e);
    GameObject& go = cam.gameObject();
    ASSERT_EQ(Camera::main(), &cam);

    // The screen centre looks straight ahead.
    Ray centre = cam.ScreenPointToRay({960, 540});
    Vector3 fwd = go.transform().forward();
    EXPECT_NEAR(Vector3::Dot(centre.direction, fwd), 1.0f, 1e-4);

    // A world point projects to a screen point whose ray passes through it; right is right, up is up.
    for (Vector3 p : {Vector3{0, 0, 3}, Vector3{2, 1, 4}, Vector3{-3, 0.5f, 1}}) {
        Vector3 s = cam.WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0);
        Ray r = cam.ScreenPointToRay({s.x, s.y});
        Vector3 toP = (p - r.origin).Normalized();
        EXPECT_NEAR(Vector3::Dot(toP, r.direction), 1.0f, 1e-4);
    }
    EXPECT_GT(cam.WorldToScreenPoint({3, 0, 3}).x, 960);
    EXPECT_GT(cam.WorldToScreenPoint({0, 0, 6}).y, cam.WorldToScreenPoint({0, 0, 2}).y);
}

// A shifted lens moves the picture up by the shift (in halves of the screen) at every depth, and
// rays still pass through the points they come from.
TEST(Camera, LensShiftMovesThePictureAndRaysFollow) {
    Engine e;
    Camera& cam = MakeCamera(e);
    const Vector3 near{0, 0, 3}, far{2, 1, 14};
    const Vector3 before = cam.WorldToScreenPoint(near), beforeFar = cam.WorldToScreenPoint(far);
    cam.lensShift = {0, 0.2f};
    const Vector3 after = cam.WorldToScreenPoint(near), afterFar = cam.WorldToScreenPoint(far);
    EXPECT_NEAR(after.x, before.x, 1e-2f);
    EXPECT_NEAR(after.y - before.y, 0.2f * 540, 1e-2f);
    EXPECT_NEAR(afterFar.y - beforeFar.y, 0.2f * 540, 1e-2f);
    for (Vector3 p : {near, far}) {
        const Vector3 s = cam.WorldToScreenPoint(p);
        const Ray r = cam.ScreenPointToRay({s.x, s.y});
        EXPECT_NEAR(Vector3::Dot((p - r.origin).Normalized(), r.direction), 1.0f, 1e-4);
    }
}
