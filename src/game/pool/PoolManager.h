#pragma once

#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace splurge {

class GameContext;

// Pools of recycled scene objects, so that short-lived objects (bullets, enemies, tips) are reused
// instead of created and destroyed. Copies are pooled per template object, or per component type
// for component requests (every template of one type shares that stack). Pooled objects sit under
// the inactive "PoolContainer", which hides them; taking one out makes it active again. Stacks are
// last in, first out, and never shrink.
class PoolManager {
public:
    using Stack = std::vector<engine::Handle<engine::GameObject>>;
    using ComponentStack = std::vector<engine::Handle<engine::Component>>;

    explicit PoolManager(GameContext& context) : context_(context) {}
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    std::unordered_map<engine::ObjectId, Stack, engine::ObjectIdHash> poolDic;
    std::unordered_map<std::type_index, ComponentStack> poolDicForComponent;
    engine::Handle<engine::Transform> poolContainer;

    // Creates the container under the game manager's object.
    void Init();

    // A copy of `prefab` at world `position` under `parent` (none: a root object); null without a
    // template. A reused copy keeps its rotation and state from when it was recycled.
    engine::GameObject* Get(engine::Handle<engine::GameObject> prefab, engine::Transform* parent,
                            engine::Vector3 position);
    // Stores `go` after `delay` seconds of game time; it keeps running where it is until then.
    void Recycle(engine::Handle<engine::GameObject> prefab, engine::Handle<engine::GameObject> go,
                 float delay);
    void Recycle(engine::Handle<engine::GameObject> prefab, engine::Handle<engine::GameObject> go);

    // A component of type T from the stack of T, or a copy of `prefab`'s object placed by the
    // template's own local pose under `parent`; the caller positions it.
    // T is deduced from a handle to the template, or named: GetGameObjectWithCompont<Bullet>(p, ...).
    template <class T>
    T* GetGameObjectWithCompont(engine::Handle<T> prefab, engine::Transform* parent);
    template <class T>
    void RecycleCompont(engine::Handle<T> prefab, std::type_identity_t<engine::Handle<T>> component,
                        float delay);
    template <class T>
    void RecycleCompont(engine::Handle<T> prefab, std::type_identity_t<engine::Handle<T>> component);

    // Destroys every pooled copy of `prefab` and forgets its stack.
    void ClearSomePrefabCatch(engine::Handle<engine::GameObject> prefab);

private:
    // A recycle waiting for its delay: of an object (no type) or of a component of `type`.
    struct Delayed {
        const std::type_info* type = nullptr;
        engine::Handle<engine::GameObject> prefab, object;
        engine::Handle<engine::Component> prefabComponent, component;
    };

    bool IsPooled(const engine::GameObject& go) const;
    void Store(engine::GameObject& go);
    void RecycleComponent(std::type_index type, engine::Handle<engine::Component> prefab,
                          engine::Handle<engine::Component> component);
    // Recycles after `delay` seconds of game time, on the game manager's object. The waiting
    // recycles are kept in slots that are used again, so that a delayed recycle allocates nothing
    // once the pools are warm: the continuation captures the pool and a slot number only.
    void Later(float delay, Delayed recycle);
    void RecycleDue(uint32_t slot);
    engine::Component* PopComponent(std::type_index type, const engine::Component& prefab);
    // Logs why a recycle cannot go on (missing object or template); false when it can.
    static bool RejectRecycle(const engine::GameObject* prefab, bool haveObject);
    static const engine::GameObject* ObjectOf(const engine::Component* c) {
        return c ? &c->gameObject() : nullptr;
    }

    GameContext& context_;
    std::vector<Delayed> delayed_;
    std::vector<uint32_t> freeDelayed_;
};

template <class T>
T* PoolManager::GetGameObjectWithCompont(engine::Handle<T> prefab, engine::Transform* parent) {
    T* tpl = prefab.get();
    if (!tpl) {
        engine::Log::Error("空prefab");
        return nullptr;
    }
    if (engine::Component* reused = PopComponent(typeid(T), *tpl)) {
        reused->transform().SetParent(parent, true);
        return static_cast<T*>(reused);
    }
    T& copy = tpl->gameObject().scene().Instantiate(*tpl, parent);
    copy.gameObject().SetName(tpl->gameObject().name());
    return &copy;
}

template <class T>
void PoolManager::RecycleCompont(engine::Handle<T> prefab, std::type_identity_t<engine::Handle<T>> component,
                                 float delay) {
    const engine::Handle<engine::Component> tpl(prefab), c(component);
    if (RejectRecycle(ObjectOf(tpl.get()), c.IsAlive())) return;
    Later(delay, {&typeid(T), {}, {}, tpl, c});
}

template <class T>
void PoolManager::RecycleCompont(engine::Handle<T> prefab,
                                 std::type_identity_t<engine::Handle<T>> component) {
    RecycleComponent(typeid(T), prefab, component);
}

}  // namespace splurge
