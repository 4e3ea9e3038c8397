#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Owns every GameObject: the live hierarchy (roots) and templates, which sit outside it and run no
// hooks. Calls component hooks in the frame phases that Engine drives.
class Scene : public CurrentInstance<Scene> {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // A template: an object outside the live scene, copied by Instantiate.
    GameObject& CreateTemplate(std::string name);

    // Deep copy of `original` (live or template) into the live scene. The first form keeps the
    // original's local values under `parent`; the second places the copy at a world pose.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Copies the component's object and returns the matching component of the copy.
    template <class T>
    T& Instantiate(const T& component, Transform* parent = nullptr) {
        CloneMap map;
        InstantiateMapped(component.gameObject(), parent, nullptr, map);
        return *static_cast<T*>(map.Find(component));
    }
    template <class T>
    T& Instantiate(const T& component, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
        CloneMap map;
        Pose pose{position, rotation};
        InstantiateMapped(component.gameObject(), parent, &pose, map);
        return *static_cast<T*>(map.Find(component));
    }

    // Takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // First active live object with this name, in depth-first order of the roots.
    GameObject* Find(const std::string& name) const;
    std::vector<GameObject*> roots() const;

    // Frame phases, called by Engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunGUI();
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    std::size_t objectCount() const { return objectCount_; }

    // Live objects whose transform, parent or layer changed since the last call, each once, in the
    // order of their first change (ids, as some may be gone since). A transform change moves the
    // whole subtree below the object. The physics world takes them before each step.
    void TakeChangedObjects(std::vector<ObjectId>& out);

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Entry {
        ObjectId id;
        uint32_t registration;
    };

    std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent, bool inScene);
    void SetInScene(GameObject& object, bool inScene);
    void NoteChanged(GameObject& object);
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    GameObject& InstantiateMapped(const GameObject& original, Transform* parent, const Pose* pose,
                                  CloneMap& map);
    std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);

    void Register(Component& c);
    void Unregister(Component& c);
    void RunActivation(GameObject& object, bool active);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    template <class F>
    void RunList(std::vector<Entry>& list, F&& call);
    bool IsCurrent(const Entry& e, Component*& out) const;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<Entry> starters_, updaters_, fixedUpdaters_, lateUpdaters_, guiers_;
    std::vector<Handle<GameObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    std::vector<ObjectId> changed_;
    std::size_t objectCount_ = 0;
    uint32_t nextRegistration_ = 1;
    bool listsDirty_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
