#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class btPersistentManifold;

namespace engine {

class PhysicsWorldImpl;
struct BodyState;

// What a contact between an awake body and a frozen one does after a step. The frozen body thaws
// when a spring drags the other (a grabbed note stirs the pile), when the other moves or came in
// fast enough to give it more than wakeSpeed in a plastic collision, or when the other carried it
// and moves away beneath it. Resting weight does not count, so light notes under heavy ones stay
// frozen and a note landing on a pile does not thaw the pile.
// A body that sank deep into a frozen one within the step (a thin note falls farther than its
// thickness per step) is moved back to where it first touched and loses its speed into it: a
// frozen pile could not push it out again.
class FrozenContacts {
public:
    void Begin();
    void Check(BodyState& mover, BodyState& frozen, const btPersistentManifold& m, bool moverIsA,
               const PhysicsWorldImpl& world);
    void Resolve(PhysicsWorldImpl& world);

private:
    bool MoveBack(PhysicsWorldImpl& world, BodyState& mover, std::size_t first, std::size_t last);

    std::vector<BodyState*> thaw_;
    std::vector<std::pair<BodyState*, BodyState*>> sank_;  // (mover, frozen)
};

}  // namespace engine
