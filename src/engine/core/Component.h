#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Members.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Which hooks a component type overrides; the scene only calls those.
enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookStart = 1u << 3,
    kHookGUI = 1u << 4,
};

namespace detail {
// Dense ids of the concrete component types, handed out once per type as the program starts.
uint32_t NextComponentTypeId();

// Derived names a definition of its own (`using Definition = ...;`), not only Base's.
template <class Derived, class Base>
constexpr bool HasOwnDefinition() {
    if constexpr (!requires { typename Derived::Definition; })
        return false;
    else if constexpr (requires { typename Base::Definition; })
        return !std::is_same_v<typename Derived::Definition, typename Base::Definition>;
    else
        return true;
}
}  // namespace detail

// A behaviour attached to a GameObject. Hooks are public so that derived types can be inspected for
// the ones they override (see ComponentT). Derive through ComponentT<Derived> to get Clone().
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Deep copy for Instantiate; the copy belongs to no object yet.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on the copy after a whole hierarchy was copied: remap handles that pointed into the
    // original hierarchy so that they point into the copy. ComponentT remaps the members of the
    // type's definition (see Members.h); an override adds what the list cannot say.
    virtual void OnCloned(const CloneMap&) {}
    // After OnCloned: the name of a member of the definition that still points into the original,
    // or null. Instantiate asks in debug builds.
    virtual const char* MemberIntoOriginal(const CloneMap&) const { return nullptr; }
    virtual uint32_t hookMask() const { return 0; }
    // The concrete type's dense id (ComponentT), which ComponentCast indexes its answers by.
    virtual uint32_t typeId() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroying_ = false;
    uint32_t registration_ = 0;  // current entry in the scene's lists; 0 when not registered
};

// CRTP helper: Clone() through the copy constructor, the remapping of the members of the type's
// definition and the mask of overridden hooks.
template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void OnCloned(const CloneMap& map) override {
        Base::OnCloned(map);
        if constexpr (detail::HasOwnDefinition<Derived, Base>()) RemapMembers(map, definition());
    }
    const char* MemberIntoOriginal(const CloneMap& map) const override {
        if (const char* found = Base::MemberIntoOriginal(map)) return found;
        if constexpr (detail::HasOwnDefinition<Derived, Base>())
            return engine::MemberIntoOriginal(map, definition());
        return nullptr;
    }
    uint32_t hookMask() const override { return Mask(); }
    uint32_t typeId() const override { return kTypeId; }

private:
    static inline const uint32_t kTypeId = detail::NextComponentTypeId();

    auto& definition() { return static_cast<typename Derived::Definition&>(static_cast<Derived&>(*this)); }
    const auto& definition() const {
        return static_cast<const typename Derived::Definition&>(static_cast<const Derived&>(*this));
    }

    template <class M>
    static constexpr bool Declared() {
        return !std::is_same_v<M, void (Component::*)()>;
    }
    static constexpr uint32_t Mask() {
        uint32_t m = 0;
        if (Declared<decltype(&Derived::Update)>()) m |= kHookUpdate;
        if (Declared<decltype(&Derived::FixedUpdate)>()) m |= kHookFixedUpdate;
        if (Declared<decltype(&Derived::LateUpdate)>()) m |= kHookLateUpdate;
        if (Declared<decltype(&Derived::Start)>()) m |= kHookStart;
        if (Declared<decltype(&Derived::OnGUI)>()) m |= kHookGUI;
        return m;
    }
};

// `c` as a T (a component type or an interface it implements), or nullptr: dynamic_cast's answer,
// which for each concrete type is worked out once and then read from a table by its type id, since
// the cast itself compares type names along the hierarchy and lookups of components run every
// frame. A concrete type's layout is fixed, so the distance to its T part is the same for each.
template <class T>
T* ComponentCast(const Component* c) {
    using U = std::remove_const_t<T>;
    static_assert(std::is_polymorphic_v<U>);
    constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotT = PTRDIFF_MIN + 1;
    if (!c) return nullptr;
    thread_local std::vector<std::ptrdiff_t> offsets;
    auto* bytes = reinterpret_cast<char*>(const_cast<Component*>(c));
    const uint32_t id = c->typeId();
    if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[id];
    if (offset == kUnknown) {
        U* t = dynamic_cast<U*>(const_cast<Component*>(c));
        offset = t ? reinterpret_cast<char*>(t) - bytes : kNotT;
    }
    return offset == kNotT ? nullptr : reinterpret_cast<U*>(bytes + offset);
}

}  // namespace engine
