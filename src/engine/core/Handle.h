#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class CloneMap;

// Weak reference to an engine object: empty once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    Handle(T& object) : id_(static_cast<const Object&>(object).id()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsAlive() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }

private:
    friend class CloneMap;
    // The copy of an object is of the object's type: a handle follows it by its id alone, also
    // where T is only declared.
    explicit Handle(ObjectId id) : id_(id) {}

    ObjectId id_;
};

}  // namespace engine
