/*
 * Builds, copies, moves and tears down GameObject trees and calls the hooks of their components. A
 * tree is linked by Adopt, which also registers its components when it enters the live scene, and
 * is unlinked by Detach. Registering adds numbered entries to one list per frame phase, and each
 * pass checks an entry again before using it, so an outdated entry is skipped rather than removed
 * on the spot. Destroy only marks and queues; FlushDestroyed does the work and then sweeps the
 * lists. Hooks may therefore create, move or destroy objects in the middle of a pass.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <typeinfo>

#include "engine/core/CloneMap.h"
#include "engine/core/LayoutVersion.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() {
    tearingDown_ = true;
    // DestroyNow takes the object out of roots_, which is what ends this loop, and a root created
    // by a hook meanwhile is destroyed too. The templates are then dropped without the OnDisable
    // and OnDestroy calls made there.
    while (!roots_.empty()) {
        DestroyNow(*roots_.back());
    }
    templates_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    GameObject* p = parent ? &parent->gameObject() : nullptr;
    // With a parent, the new object joins the parent's side: a child created under a template
    // stays out of the live scene and is not registered. Without one it becomes a live root.
    Adopt(std::move(object), p, p ? p->inScene() : true);
    return ref;
}

GameObject& Scene::CreateTemplate(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    templates_.push_back(std::move(object));
    return ref;
}

// Copies depth first and links the children by hand instead of through Adopt, so the copy is
// neither registered nor activated here. Every object, transform and component goes into the map
// beside its original.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& original, CloneMap& map) {
    std::unique_ptr<GameObject> copy(new GameObject(*this, original.name_));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.SetLocalPosition(original.transform_.localPosition());
    copy->transform_.SetLocalRotation(original.transform_.localRotation());
    copy->transform_.SetLocalScale(original.transform_.localScale());
    map.Add(original, *copy);
    map.Add(original.transform_, copy->transform_);
    for (auto& c : original.components_) {
        std::unique_ptr<Component> cc = c->Clone();
        cc->gameObject_ = copy.get();
        map.Add(*c, *cc);
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : original.children_) {
        std::unique_ptr<GameObject> cc = CloneTree(*child, map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    return InstantiateMapped(original, parent, nullptr, map);
}

GameObject& Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    CloneMap map;
    Pose pose{position, rotation};
    return InstantiateMapped(original, parent, &pose, map);
}

GameObject& Scene::InstantiateMapped(const GameObject& original, Transform* parent, const Pose* pose,
                                     CloneMap& map) {
    std::unique_ptr<GameObject> copy = CloneTree(original, map);
    // OnCloned waits for the whole tree, so that the map it gets also holds the pairs of objects
    // copied after the component's own.
    copy->ForEachInHierarchy([&](GameObject& g) {
        for (auto& c : g.components_) c->OnCloned(map);
    });
#ifndef NDEBUG
    copy->ForEachInHierarchy([&](GameObject& g) {
        for (auto& c : g.components_)
            if (const char* member = c->MemberIntoOriginal(map)) {
                const Component& component = *c;
                Log::Error(std::string("a copy of \"") + original.name() + "\": member " + member + " of " +
                           typeid(component).name() + " points into the original");
                assert(!"a copy's handle points into its original");
            }
    });
#endif
    GameObject* p = parent ? &parent->gameObject() : nullptr;
    if (pose) {
        // Place at the world pose before the copy wakes up, so that Awake and OnEnable see it there.
        copy->parent_ = p;
        // Both setters convert world values to local ones through parent_, so it is set just for
        // these calls. The copy enters the parent's children_ only in Adopt.
        copy->transform_.SetPosition(pose->position);
        copy->transform_.SetRotation(pose->rotation);
        copy->parent_ = nullptr;
    }
    GameObject& ref = *copy;
    Adopt(std::move(copy), p, p ? p->inScene() : true);
    return ref;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    // The transform is a member of its object rather than an entry in components_, so it cannot be
    // removed alone; destroying it destroys the object.
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject());
        return;
    }
    if (component.destroying_) return;
    component.destroying_ = true;
    pendingComponents_.emplace_back(&component);
}

GameObject* Scene::Find(const std::string& name) const {
    GameObject* found = nullptr;
    for (auto& root : roots_) {
        root->ForEachInHierarchy([&](GameObject& g) {
            // The callback cannot stop the walk, so the test on found keeps the first match; the
            // break below only spares the remaining roots.
            if (!found && g.activeInHierarchy_ && g.name_ == name) found = &g;
        });
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

// The parent decides first, and inScene_ matters only for objects without one. Both must still
// describe the object's present place when this is called.
std::vector<std::unique_ptr<GameObject>>& Scene::OwnerList(GameObject& object) {
    if (object.parent_) return object.parent_->children_;
    return object.inScene_ ? roots_ : templates_;
}

// Leaves inScene_ as it was, so that Adopt can tell whether the move crosses between the live
// scene and the templates. The caller owns the returned tree.
std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& list = OwnerList(object);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    assert(it != list.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    if (object.parent_) ++object.parent_->childrenVersion_;
    object.parent_ = nullptr;
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, bool inScene) {
    GameObject& ref = *object;
    ref.parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(object));
        ++parent->childrenVersion_;
    } else {
        (inScene ? roots_ : templates_).push_back(std::move(object));
    }
    // Components are registered or unregistered only when the tree changes sides; a move within
    // the live scene keeps their places in the phase lists. RefreshActive comes last because it
    // can run hooks, which then find the tree linked and registered.
    if (ref.inScene_ != inScene) SetInScene(ref, inScene);
    LayoutVersion::Bump();
    ref.RefreshActive();
}

void Scene::SetInScene(GameObject& object, bool inScene) {
    object.ForEachInHierarchy([&](GameObject& g) {
        g.inScene_ = inScene;
        for (auto& c : g.components_) {
            if (inScene)
                Register(*c);
            else
                Unregister(*c);
        }
    });
}

void Scene::NoteChanged(GameObject& object) {
    // The flag gives an object one place in changed_ until TakeChangedObjects clears it. Objects
    // outside the live scene are not listed.
    if (object.changeListed_ || !object.inScene_) return;
    object.changeListed_ = true;
    changed_.push_back(object.id());
}

void Scene::TakeChangedObjects(std::vector<ObjectId>& out) {
    // Whatever the caller had in out is discarded. Clearing the flags lets the next change list an
    // object again; the id of an object that is gone resolves to null but stays in out.
    out.swap(changed_);
    changed_.clear();
    for (ObjectId id : out)
        if (auto* g = static_cast<GameObject*>(Object::Resolve(id))) g->changeListed_ = false;
}

// Each registration gets a fresh number, which ties an entry to one stay in the scene. A component
// registered as 7, unregistered and registered again as 8 has two entries per list for a while,
// but only the one with 8 matches, so its hook runs once.
void Scene::Register(Component& c) {
    if (c.registration_ != 0) return;
    c.registration_ = nextRegistration_++;
    uint32_t mask = c.hookMask();
    Entry e{c.id(), c.registration_};
    // Components with any frame hook go through starters_, even without a Start of their own,
    // because RunList skips those whose started_ is not set and RunStarts is what sets it.
    if (mask & (kHookStart | kHookUpdate | kHookFixedUpdate | kHookLateUpdate | kHookGUI))
        starters_.push_back(e);
    if (mask & kHookUpdate) updaters_.push_back(e);
    if (mask & kHookFixedUpdate) fixedUpdaters_.push_back(e);
    if (mask & kHookLateUpdate) lateUpdaters_.push_back(e);
    if (mask & kHookGUI) guiers_.push_back(e);
}

// Only the number is reset. The entries stay until FlushDestroyed sweeps them, so a pass that is
// walking a list does not see it shrink.
void Scene::Unregister(Component& c) {
    if (c.registration_ == 0) return;
    c.registration_ = 0;
    listsDirty_ = true;
}

// Callers may use out only when this returns true.
bool Scene::IsCurrent(const Entry& e, Component*& out) const {
    Object* o = Object::Resolve(e.id);
    if (!o) return false;
    out = static_cast<Component*>(o);
    return out->registration_ == e.registration;
}

// Flags are set before their hooks are called, so a nested activation does not repeat Awake or
// OnEnable, and enableCalled_ pairs each OnDisable with an earlier OnEnable. Components marked by
// Destroy are skipped; DestroyComponentNow sends their OnDisable. The loop indexes and rereads the
// size because a hook may add components.
void Scene::RunActivation(GameObject& object, bool active) {
    auto& comps = object.components_;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (c.destroying_) continue;
        if (active) {
            // An earlier component's hook may have deactivated the object, in which case the rest
            // must not wake up now. The same test is repeated after Awake for the same reason.
            if (!object.activeInHierarchy_) return;
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy_) {
                c.enableCalled_ = true;
                c.OnEnable();
            }
        } else if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
    }
}

template <class F>
void Scene::RunList(std::vector<Entry>& list, F&& call) {
    const std::size_t n = list.size();  // components added during the pass run from the next frame
    for (std::size_t i = 0; i < n; ++i) {
        Component* c;
        if (!IsCurrent(list[i], c)) {
            listsDirty_ = true;
            continue;
        }
        // Tested right before each call, since a hook earlier in this pass may have disabled or
        // destroyed this component.
        if (c->started_ && !c->destroying_ && c->isActiveAndEnabled()) call(*c);
    }
}

// Entries that are finished or outdated get number 0 and are erased after the loop, as Start may
// append to starters_ meanwhile. Components that are inactive or disabled keep their entry and
// start in a later pass.
void Scene::RunStarts() {
    const std::size_t n = starters_.size();
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c;
        if (!IsCurrent(starters_[i], c)) {
            starters_[i].registration = 0;
            any = true;
            continue;
        }
        if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        starters_[i].registration = 0;  // done
        any = true;
        c->Start();
    }
    if (any) {
        std::erase_if(starters_, [](const Entry& e) { return e.registration == 0; });
    }
}

void Scene::RunFixedUpdate() {
    RunList(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunList(updaters_, [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
    RunList(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
}
void Scene::RunGUI() {
    RunList(guiers_, [](Component& c) { c.OnGUI(); });
}

// Hooks run while the component is still in its object, OnDisable before OnDestroy. Erasing it
// from components_ frees it, so c must not be used after that.
void Scene::DestroyComponentNow(Component& c) {
    GameObject& owner = c.gameObject();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    Unregister(c);
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != owner.components_.end()) owner.components_.erase(it);
    LayoutVersion::Bump();
}

void Scene::DestroyNow(GameObject& object) {
    LayoutVersion::Bump();
    object.destroyPending_ = true;
    // With destroyPending_ set, this runs while the subtree is still whole, so every OnDisable
    // comes before the first OnDestroy below.
    object.RefreshActive();  // OnDisable down the subtree
    object.ForEachInHierarchy([&](GameObject& g) {
        g.destroyPending_ = true;
        for (std::size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            c.destroying_ = true;
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    });
    // A second walk, after all OnDestroy calls, also reaches components that those hooks added.
    object.ForEachInHierarchy([&](GameObject& g) {
        for (auto& c : g.components_) Unregister(*c);
    });
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

void Scene::FlushDestroyed() {
    // Repeats because OnDisable and OnDestroy may call Destroy again. Each batch is moved to a
    // local list first, so such calls fill the emptied member list, not the one being walked.
    // Components go before objects, and a handle whose target is already gone is passed over.
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyComponentNow(*c);
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& h : objects)
            if (GameObject* g = h.get()) DestroyNow(*g);
    }
    if (listsDirty_) {
        auto stale = [this](const Entry& e) {
            Component* c;
            return !IsCurrent(e, c);
        };
        std::erase_if(starters_, stale);
        std::erase_if(updaters_, stale);
        std::erase_if(fixedUpdaters_, stale);
        std::erase_if(lateUpdaters_, stale);
        std::erase_if(guiers_, stale);
        listsDirty_ = false;
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    for (std::size_t r = 0; r < roots_.size(); ++r)
        roots_[r]->ForEachInHierarchy([&](GameObject& g) {
            if (!g.activeInHierarchy_) return;
            for (std::size_t i = 0; i < g.components_.size(); ++i)
                if (g.components_[i]->isActiveAndEnabled()) g.components_[i]->OnApplicationPause(paused);
        });
}

void Scene::BroadcastApplicationQuit() {
    for (std::size_t r = 0; r < roots_.size(); ++r)
        roots_[r]->ForEachInHierarchy([&](GameObject& g) {
            // Unlike the pause broadcast, this also reaches inactive and disabled components,
            // provided they have been awake.
            for (std::size_t i = 0; i < g.components_.size(); ++i)
                if (g.components_[i]->awoken_) g.components_[i]->OnApplicationQuit();
        });
}

}  // namespace engine
