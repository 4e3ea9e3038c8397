#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The enabled cameras and lights, in enabling order.
std::vector<Handle<Camera>>& Cameras() {
    static std::vector<Handle<Camera>> list;
    return list;
}
std::vector<Handle<Light>>& Lights() {
    static std::vector<Handle<Light>> list;
    return list;
}

template <class T>
void Remove(std::vector<Handle<T>>& list, T* item) {
    std::erase_if(list, [&](const Handle<T>& h) { return !h || h.get() == item; });
}

}  // namespace

Camera* Camera::main() {
    Camera* best = nullptr;
    for (auto& h : Cameras()) {
        Camera* c = h.get();
        if (!c || !c->gameObject().CompareTag("MainCamera")) continue;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

void Camera::OnEnable() {
    Cameras().emplace_back(this);
}
void Camera::OnDisable() {
    Remove(Cameras(), this);
}

float Camera::aspect() const {
    const Screen& s = Screen::Current();
    return s.height() > 0 ? static_cast<float>(s.width()) / static_cast<float>(s.height()) : 1.0f;
}

Matrix4 Camera::viewMatrix() const {
    // World to camera space; the camera looks down its forward (+z) axis, so flip z for OpenGL's -z.
    Matrix4 world = Matrix4::TRS(transform().position(), transform().rotation(), {1, 1, -1});
    return world.Inverse();
}

Matrix4 Camera::projectionMatrix() const {
    Matrix4 p = Matrix4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    // Clip w is the distance in front (−z in view space): adding shift × w moves the picture by the
    // shift in normalised device coordinates at every depth.
    p.at(0, 2) = -lensShift.x;
    p.at(1, 2) = -lensShift.y;
    return p;
}

Ray Camera::ScreenPointToRay(Vector2 p) const {
    const Screen& s = Screen::Current();
    float ndcX = s.width() > 0 ? p.x / static_cast<float>(s.width()) * 2 - 1 : 0;
    float ndcY = s.height() > 0 ? p.y / static_cast<float>(s.height()) * 2 - 1 : 0;
    Matrix4 inv = (projectionMatrix() * viewMatrix()).Inverse();
    Vector3 nearPoint = inv.MultiplyPoint({ndcX, ndcY, -1});
    Vector3 farPoint = inv.MultiplyPoint({ndcX, ndcY, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Screen& s = Screen::Current();
    Vector4 clip = projectionMatrix() * (viewMatrix() * Vector4{world.x, world.y, world.z, 1});
    float w = clip.w != 0 ? clip.w : 1e-6f;
    float x = (clip.x / w + 1) * 0.5f * static_cast<float>(s.width());
    float y = (clip.y / w + 1) * 0.5f * static_cast<float>(s.height());
    float depthAlongForward = Vector3::Dot(world - transform().position(), transform().forward());
    return {x, y, depthAlongForward};
}

Light* Light::main() {
    for (auto& h : Lights())
        if (h) return h.get();
    return nullptr;
}
void Light::OnEnable() {
    Lights().emplace_back(this);
}
void Light::OnDisable() {
    Remove(Lights(), this);
}

}  // namespace engine
