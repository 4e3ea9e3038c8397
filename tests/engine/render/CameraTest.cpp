#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

using namespace engine;

TEST(Camera, ScreenPointRayAndProjectionAgree) {
    Engine e;
    GameObject& go = e.scene().CreateGameObject("cam");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 10, -5});
    go.transform().SetRotation(Quaternion::Euler(60, 0, 0));
    Camera& cam = go.AddComponent<Camera>();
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
