/*
 * Manages an object's active state, its components' first hooks and its share of the scene's
 * object count. The effective state combines the object's own flag, scene membership, pending
 * destruction and the parent's state, and a change is passed down the subtree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/LayoutVersion.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    transform_.gameObject_ = this;
    ++scene_->objectCount_;
}

GameObject::~GameObject() {
    // Children first, then components, so that handles held by components see their targets gone
    // in a stable order.
    children_.clear();
    components_.clear();
    --scene_->objectCount_;
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    if (parent_) ++parent_->childrenVersion_;
}

void GameObject::SetLayer(int layer) {
    // Only the low five bits count, so layer 33 is stored as 1.
    if (layer_ == (layer & 31)) return;
    layer_ = layer & 31;
    scene_->NoteChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    LayoutVersion::Bump();
    if (!inScene_) return;
    scene_->Register(ref);
    if (!activeInHierarchy_) return;
    ref.awoken_ = true;
    ref.Awake();
    // Awake may have disabled the component, deactivated the object or already triggered OnEnable,
    // so the state is checked again.
    if (ref.enabled_ && !ref.enableCalled_ && activeInHierarchy_ && !ref.destroying_) {
        ref.enableCalled_ = true;
        ref.OnEnable();
    }
}

void GameObject::RefreshActive() {
    bool now = activeSelf_ && inScene_ && !destroyPending_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    LayoutVersion::Bump();
    scene_->RunActivation(*this, now);
    // Children read this object's updated flag. Indexing tolerates hooks that add children while
    // the loop runs.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

}  // namespace engine
