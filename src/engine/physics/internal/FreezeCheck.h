#pragma once

#include <LinearMath/btVector3.h>

#include <vector>

class btPersistentManifold;

namespace engine {

// A point seen along the vertical, for the support test of FreezeCheck.
struct FlatPoint {
    double x, y;
};

class PhysicsWorldImpl;
struct BodyState;
struct WorldObject;

// Decides which settled bodies freeze. A body freezes only when what it touches is at rest (static
// colliders, frozen or settled bodies) and the contacts below hold its centre of mass, or it has
// stayed put for a sleep time all the same (held down by what lies on it); a note balanced on an
// edge goes on tipping, and is kept from falling asleep meanwhile, rather than hang frozen in the
// air. It is first lifted clear of what it sank into below, and waits while it still overlaps
// something fixed: frozen bodies keep no contacts between them, so an overlap they freeze with
// stays. One that rests on a steep slope does not freeze: it slips down (PhysicsWorldImpl::Slip).
class FreezeCheck {
public:
    // The body settled this step and may freeze.
    void Add(BodyState& b);
    void Contact(const btPersistentManifold& m, WorldObject& a, WorldObject& b);
    // Freezes the candidates that may and forgets them all.
    void Resolve(PhysicsWorldImpl& world);

private:
    bool Clear(const BodyState& b, std::size_t first, std::size_t last, const btVector3& lift,
               const btVector3& up, PhysicsWorldImpl& world);
    void Side(const btPersistentManifold& m, WorldObject& self, WorldObject& other, bool selfIsA);

    struct Touch {
        int candidate;
        const WorldObject* other;
        btVector3 at;      // on the other
        btVector3 normal;  // towards the candidate
        btScalar depth;
        bool support;  // the normal points up enough to carry weight
        int seq;       // in the order the contacts came
    };
    std::vector<BodyState*> candidates_;
    std::vector<BodyState*> order_;
    std::vector<Touch> contacts_;
    std::vector<std::size_t> starts_;  // of each candidate's contacts
    std::vector<btVector3> scratch_;
    std::vector<FlatPoint> flat_, hull_;  // scratch of the support test
};

}  // namespace engine
