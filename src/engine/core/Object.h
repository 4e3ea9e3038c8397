#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Identity of an engine object: a slot in the registry plus the slot's generation when the object
// took it. A destroyed object's slot gets a new generation, so stale ids never resolve.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return generation == 0; }
};

// Base of scene objects and components. Objects are used on the main thread only.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }  // identity is never copied
    virtual ~Object();

    ObjectId id() const { return id_; }

    // The live object with this id, or nullptr when it has been destroyed (or the id is null).
    static Object* Resolve(ObjectId id);
    static std::size_t LiveCount();

private:
    ObjectId id_;
};

}  // namespace engine
