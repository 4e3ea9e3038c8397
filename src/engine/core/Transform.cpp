/*
 * Stores only local values and works out world values on demand by walking up the parents, so
 * nothing cached can go stale when a parent moves. World setters convert to local values through
 * the parent and end in the local setters, which call Changed to raise the version and tell the
 * scene. Reparenting and sibling order act on the owner lists that Scene keeps.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/LayoutVersion.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    LayoutVersion::Bump();
    Changed();
}

void Transform::Changed() {
    ++version_;
    gameObject().scene().NoteChanged(gameObject());
}

Vector3 Transform::position() const {
    const GameObject* p = gameObject().parent();
    if (!p) return localPosition_;
    return p->transform().TransformPoint(localPosition_);
}

Quaternion Transform::rotation() const {
    const GameObject* p = gameObject().parent();
    if (!p) return localRotation_;
    return p->transform().rotation() * localRotation_;
}

Vector3 Transform::lossyScale() const {
    const GameObject* p = gameObject().parent();
    if (!p) return localScale_;
    // Multiplied axis by axis, without regard to rotation, so the skew of a rotated child under an
    // unevenly scaled parent is not represented.
    return Vector3::Scale(p->transform().lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, rotation, scale. With an unrotated parent at x =
// 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2. An axis with scale 0 gives 0 instead of a
// division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 d = rotation().Inverse() * (world - position());
    Vector3 s = lossyScale();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(d.x, s.x), safeDiv(d.y, s.y), safeDiv(d.z, s.z)};
}

void Transform::SetPosition(Vector3 p) {
    const GameObject* parent = gameObject().parent();
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    const GameObject* parent = gameObject().parent();
    // World rotation is parent * local, so the parent's inverse has to be applied from the left.
    SetLocalRotation(parent ? parent->transform().rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Rotate(Vector3 eulerDeg) {
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self.parent()) return;
    for (GameObject* a = target; a; a = a->parent())
        assert(a != &self && "cannot parent an object under itself");

    // World values depend on the current parent, so they are read before Detach.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    Scene& scene = self.scene();
    // Without a new parent the object keeps its side: a live one becomes a root, one outside the
    // scene a template.
    bool inScene = target ? target->inScene() : self.inScene();
    scene.Adopt(scene.Detach(self), target, inScene);
    LayoutVersion::Bump();
    Changed();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = target ? target->transform().lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes 3 locally. Where the parent's scale
        // is 0, the old world scale is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform& Transform::GetChild(int index) const {
    return gameObject().children().at(index)->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    auto& list = self.scene().OwnerList(self);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    auto& list = self.scene().OwnerList(self);
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index) return;
    auto moved = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
    // D and then gives B C A D.
    list.insert(list.begin() + index, std::move(moved));
    LayoutVersion::Bump();
    if (self.parent()) ++self.parent()->childrenVersion_;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(gameObject().scene().OwnerList(gameObject()).size()) - 1);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(const std::string& childName) const {
    for (auto& c : gameObject().children())
        if (c->name() == childName) return &c->transform();
    return nullptr;
}

}  // namespace engine
