#pragma once

#include <LinearMath/btVector3.h>

#include <vector>

class btPersistentManifold;

namespace engine {

class PhysicsWorldImpl;
struct BodyState;
struct WorldObject;

// Decides which settled bodies freeze. A body freezes only when what it touches is at rest (static
// colliders, frozen or settled bodies) and the contacts below hold its centre of mass; a note
// balanced on an edge goes on moving, and is kept from falling asleep meanwhile, rather than hang
// frozen in the air. It is first moved clear of what it sank into: a tall awake pile sinks into
// itself (the solver cannot hold many thin boxes on each other), a frozen one never would.
class FreezeCheck {
public:
    // The body settled this step and may freeze.
    void Add(BodyState& b);
    void Contact(const btPersistentManifold& m, WorldObject& a, WorldObject& b);
    // Freezes the candidates that may and forgets them all.
    void Resolve(PhysicsWorldImpl& world);

private:
    void Side(const btPersistentManifold& m, WorldObject& self, WorldObject& other, bool selfIsA);

    struct Touch {
        int candidate;
        const WorldObject* other;
        btVector3 at;      // on the other
        btVector3 normal;  // towards the candidate
        btScalar depth;
        bool support;  // the normal points up enough to carry weight
    };
    std::vector<BodyState*> candidates_;
    std::vector<BodyState*> order_;
    std::vector<Touch> contacts_;
    std::vector<std::size_t> starts_;  // of each candidate's contacts
    std::vector<btVector3> scratch_;
};

}  // namespace engine
