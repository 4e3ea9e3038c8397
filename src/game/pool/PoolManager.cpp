/*
 * Lends scene objects from stacks and takes them back, cloning a template only when no live copy
 * is pooled. Taking pops a handle and moves the object out of the container; returning pushes the
 * handle and moves the object in. Being a direct child of the container is the only mark of a
 * pooled object, so Init has to run before anything is recycled. Delayed returns wait in slots,
 * then take the same path as immediate ones.
 */
#include "game/pool/PoolManager.h"

#include "engine/math/Quaternion.h"
#include "game/context/GameContext.h"
#include "game/pool/PoolManagerForClassList.h"

namespace splurge {
namespace {

const std::string& NameOf(const engine::GameObject* go) {
    static const std::string none;
    return go ? go->name() : none;
}

// The shared game-time wait of `seconds`; a plain one before the class-list pools exist.
engine::WaitForSeconds GameWait(const GameContext& context, float seconds) {
    if (context.poolManagerForClassList) return context.poolManagerForClassList->GetWaitForSeconds(seconds);
    return {seconds, false};
}

}  // namespace

void PoolManager::Init() {
    poolDic.clear();
    poolDicForComponent.clear();
    engine::GameObject& host = *context_.host;
    engine::GameObject& container = host.scene().CreateGameObject("PoolContainer", &host.transform());
    container.SetActive(false);
    poolContainer = container.transform();
}

engine::GameObject* PoolManager::Get(engine::Handle<engine::GameObject> prefab, engine::Transform* parent,
                                     engine::Vector3 position) {
    engine::GameObject* tpl = prefab.get();
    if (!tpl) {
        engine::Log::Error("空prefab");
        return nullptr;
    }
    // Creates the stack even when nothing is pooled yet, so that a later Recycle of the copy finds
    // the template known and logs no error.
    Stack& stack = poolDic[tpl->id()];
    while (!stack.empty()) {
        // An object destroyed while pooled leaves a dead handle. With A stored below a dead B, B
        // is popped and logged, then A is returned.
        engine::GameObject* go = stack.back().get();
        stack.pop_back();
        if (!go) {
            engine::Log::Error("出现bug!!!为啥存进来一个空的东西?" + tpl->name());
            continue;
        }
        // Placed while still under the inactive container, so the object is already in position
        // when the new parent makes it active.
        go->transform().SetPosition(position);
        go->transform().SetParent(parent, true);
        return go;
    }
    engine::GameObject& copy =
        tpl->scene().Instantiate(*tpl, position, engine::Quaternion::identity(), parent);
    copy.SetName(tpl->name());
    return &copy;
}

bool PoolManager::RejectRecycle(const engine::GameObject* prefab, bool haveObject) {
    if (!haveObject) {
        engine::Log::Error("存入null" + NameOf(prefab));
        return true;
    }
    if (!prefab) {
        engine::Log::Error("存入null prefab");
        return true;
    }
    return false;
}

void PoolManager::Recycle(engine::Handle<engine::GameObject> prefab, engine::Handle<engine::GameObject> go,
                          float delay) {
    // Checked here and again when the delay ends, because the template or the object may be
    // destroyed in between.
    if (RejectRecycle(prefab.get(), go.IsAlive())) return;
    Later(delay, {nullptr, prefab, go, {}, {}});
}

void PoolManager::Recycle(engine::Handle<engine::GameObject> prefab, engine::Handle<engine::GameObject> go) {
    engine::GameObject* tpl = prefab.get();
    engine::GameObject* object = go.get();
    if (RejectRecycle(tpl, object != nullptr)) return;
    // A second recycle of a stored object is ignored; otherwise its handle would be stacked twice
    // and two callers could receive the same object.
    if (IsPooled(*object)) return;
    auto it = poolDic.find(tpl->id());
    if (it == poolDic.end()) {
        it = poolDic.emplace(tpl->id(), Stack{}).first;
        engine::Log::Error("存入未被管理的物体" + tpl->name());
    }
    it->second.emplace_back(object);
    Store(*object);
}

// The template serves only the checks and the log text; the type alone selects the stack.
void PoolManager::RecycleComponent(std::type_index type, engine::Handle<engine::Component> prefab,
                                   engine::Handle<engine::Component> component) {
    const engine::GameObject* tplObject = ObjectOf(prefab.get());
    engine::Component* c = component.get();
    if (RejectRecycle(tplObject, c != nullptr)) return;
    if (IsPooled(c->gameObject())) return;
    auto it = poolDicForComponent.find(type);
    if (it == poolDicForComponent.end()) {
        it = poolDicForComponent.emplace(type, ComponentStack{}).first;
        engine::Log::Info("存入不存在的物体" + tplObject->name());
    }
    it->second.emplace_back(c);
    Store(c->gameObject());
}

void PoolManager::Later(float delay, Delayed recycle) {
    uint32_t slot;
    // Freed slots go first, so the list grows only to the largest number of recycles waiting at
    // once: with 0 and 1 taken and 0 come due, the next call gets 0 again.
    if (freeDelayed_.empty()) {
        slot = static_cast<uint32_t>(delayed_.size());
        delayed_.push_back(std::move(recycle));
    } else {
        slot = freeDelayed_.back();
        freeDelayed_.pop_back();
        delayed_[slot] = std::move(recycle);
    }
    context_.Invoke(GameWait(context_, delay), [this, slot] { RecycleDue(slot); });
}

void PoolManager::RecycleDue(uint32_t slot) {
    // Moved out and the slot released before recycling, so nothing below depends on an entry that
    // a nested Later could reuse or reallocate.
    const Delayed due = std::move(delayed_[slot]);
    delayed_[slot] = {};
    freeDelayed_.push_back(slot);
    if (due.type)
        RecycleComponent(*due.type, due.prefabComponent, due.component);
    else
        Recycle(due.prefab, due.object);
}

engine::Component* PoolManager::PopComponent(std::type_index type, const engine::Component& prefab) {
    ComponentStack& stack = poolDicForComponent[type];
    while (!stack.empty()) {
        engine::Component* c = stack.back().get();
        stack.pop_back();
        if (c) return c;
        engine::Log::Error("出现bug!!!为啥存进来一个空的东西?" + prefab.gameObject().name());
    }
    return nullptr;
}

// Only copies stored at this moment are destroyed. One still in use survives, and recycling it
// later starts a new stack.
void PoolManager::ClearSomePrefabCatch(engine::Handle<engine::GameObject> prefab) {
    // By identity, so that the copies of a template destroyed meanwhile can be cleared too.
    auto it = poolDic.find(prefab.id());
    if (prefab.id().IsNull() || it == poolDic.end()) return;
    for (auto& h : it->second)
        if (engine::GameObject* go = h.get()) go->scene().Destroy(*go);
    poolDic.erase(it);
}

bool PoolManager::IsPooled(const engine::GameObject& go) const {
    engine::Transform* container = poolContainer.get();
    return container && go.transform().parent() == container;
}

void PoolManager::Store(engine::GameObject& go) {
    go.transform().SetParent(poolContainer.get(), true);
}

}  // namespace splurge
