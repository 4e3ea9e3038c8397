#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/ui/CameraFitter.h"

namespace splurge {
namespace {

// A rig 4.49 m from the point it looks at, as the desk's camera stands.
struct Rig {
    engine::Engine engine;
    engine::GameObject& rig = engine.scene().CreateGameObject("CameraRig");
    engine::Camera& camera =
        engine.scene().CreateGameObject("Main Camera", &rig.transform()).AddComponent<engine::Camera>();
    CameraFitter& fitter = rig.AddComponent<CameraFitter>();
    const engine::Vector3 lookAt{0, 0, 0.35f}, start{0, 3.1f, -2.9f};

    explicit Rig(int width, int height) {
        engine.screen().SetSize(width, height);
        rig.transform().SetPosition(start);
        fitter.camera = camera;
        fitter.lookAt = lookAt;
        fitter.fitWidth = 6.4f;
        fitter.Init();
    }
    float Distance() const { return (lookAt - rig.transform().position()).Magnitude(); }
    // The width in metres that the screen shows across the point looked at.
    float ShownWidth() {
        const float aspect =
            static_cast<float>(engine.screen().width()) / static_cast<float>(engine.screen().height());
        return 2 * Distance() * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180) * aspect;
    }
};

// A wide screen keeps the scene's camera; a narrower one backs it away along its view until the
// desk's width fits, and below 3:2 the picture shifts up to leave the bottom to the controls.
TEST(CameraFitter, NarrowScreensBackTheCameraAwayAndShiftThePictureUp) {
    const float start = std::sqrt(3.1f * 3.1f + 3.25f * 3.25f);
    const struct {
        int width, height;
        bool moved;
        float shift;
    } cases[] = {{1920, 1080, false, 0},    {2560, 1080, false, 0},   {1280, 960, false, 0.0833f},
                 {1080, 1080, true, 0.25f}, {800, 1280, true, 0.35f}, {720, 1600, true, 0.35f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Rig r(c.width, c.height);
        if (c.moved)
            EXPECT_NEAR(r.ShownWidth(), 6.4f, 1e-3f);
        else
            EXPECT_NEAR(r.Distance(), start, 1e-4f);
        EXPECT_GE(r.ShownWidth(), 6.4f - 1e-3f);
        EXPECT_NEAR(r.camera.lensShift.y, c.shift, 1e-3f);
        // Backing away keeps the direction of view.
        const engine::Vector3 along = (r.lookAt - r.rig.transform().position()).Normalized();
        EXPECT_NEAR(engine::Vector3::Dot(along, (r.lookAt - r.start).Normalized()), 1, 1e-5f);
    }
}

// A window turned from wide to tall is fitted again in the next frame, and back.
TEST(CameraFitter, AResizedScreenIsFittedAgain) {
    Rig r(1920, 1080);
    const float wide = r.Distance();
    r.engine.screen().SetSize(800, 1280);
    r.engine.RunFrame(1.0 / 60);
    EXPECT_GT(r.Distance(), wide * 1.5f);
    r.engine.screen().SetSize(1920, 1080);
    r.engine.RunFrame(1.0 / 60);
    EXPECT_NEAR(r.Distance(), wide, 1e-4f);
    EXPECT_EQ(r.camera.lensShift.y, 0);
}

}  // namespace
}  // namespace splurge
