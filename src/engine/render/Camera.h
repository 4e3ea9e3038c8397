#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

// Perspective camera looking along its transform's forward axis. Screen points are in pixels of
// Screen::Current(), origin bottom-left.
class Camera final : public ComponentT<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int depth = 0;
    // Moves the picture across the screen without turning the camera, as a shifted lens does: in
    // halves of the screen's width and height (0.2 up puts what was at the centre a tenth of the
    // height higher). Drawing, rays and screen points all follow it.
    Vector2 lensShift;

    // The enabled camera tagged "MainCamera" with the lowest depth; nullptr when there is none.
    static Camera* main();

    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // x, y in screen pixels; z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;

    float aspect() const;
    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

// A directional light shining along its transform's forward axis.
class Light final : public ComponentT<Light> {
public:
    Color color = Color::white();
    float intensity = 1;

    static Light* main();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
