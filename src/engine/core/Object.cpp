/*
 * Gives every engine object a registry slot for its lifetime and turns ids back into pointers.
 * Construction, copying included, takes a slot; destruction frees it and moves its generation on,
 * so ids kept elsewhere stop matching and resolve to null. The registry takes no lock.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> freeSlots;
    std::size_t live = 0;

    ObjectId Acquire(Object* o) {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = o;
        ++live;
        return {index, slots[index].generation};
    }

    void Release(ObjectId id) {
        Slot& s = slots[id.index];
        s.object = nullptr;
        // An object in slot 5 at generation 1 leaves it at 2, so id {5, 1} no longer resolves.
        // Generation 0 means the null id, so a wrapped count restarts at 1.
        if (++s.generation == 0) s.generation = 1;
        freeSlots.push_back(id.index);
        --live;
    }
};

Registry& registry() {
    static Registry* r = new Registry();  // never destroyed: objects may outlive static teardown
    return *r;
}

}  // namespace

Object::Object() : id_(registry().Acquire(this)) {}
Object::Object(const Object&) : id_(registry().Acquire(this)) {}
Object::~Object() {
    registry().Release(id_);
}

Object* Object::Resolve(ObjectId id) {
    if (id.IsNull()) return nullptr;
    Registry& r = registry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() {
    return registry().live;
}

}  // namespace engine
