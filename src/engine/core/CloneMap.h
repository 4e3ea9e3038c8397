#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/Handle.h"

namespace engine {

struct ObjectIdHash {
    // Both halves in 64 bits, whatever the width of size_t (32 bits in WebAssembly).
    std::size_t operator()(ObjectId id) const {
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(id.index) << 32) ^ id.generation);
    }
};

// Original → copy for every object of a hierarchy copied by Instantiate.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { map_[original.id()] = &copy; }

    // Points a handle that referred into the original hierarchy at the matching copy.
    template <class T>
    void Remap(Handle<T>& h) const {
        auto it = map_.find(h.id());
        if (it != map_.end()) h = Handle<T>(it->second->id());
    }
    // Whether `id` is an object of the original hierarchy.
    bool IsOriginal(ObjectId id) const { return map_.contains(id); }
    Object* Find(const Object& original) const {
        auto it = map_.find(original.id());
        return it == map_.end() ? nullptr : it->second;
    }
    template <class Container>
    void RemapAll(Container& handles) const {
        for (auto& h : handles) Remap(h);
    }

private:
    std::unordered_map<ObjectId, Object*, ObjectIdHash> map_;
};

}  // namespace engine
