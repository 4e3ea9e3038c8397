#pragma once

#include <vector>

class btPersistentManifold;

namespace engine {

class PhysicsWorldImpl;
struct BodyState;

// What a contact between an awake body and a frozen one does after a step. The frozen body thaws
// when a spring drags the other (a grabbed note stirs the pile), when the other moves or came in
// fast enough to give it more than wakeSpeed in a plastic collision, when the other carried it and
// moves away beneath it, or when the two overlap: a frozen body cannot be pushed out, and the
// solver parts them once both move. Resting weight does not count, so light notes under heavy ones
// stay frozen and a note landing on a pile does not thaw the pile.
class FrozenContacts {
public:
    void Begin();
    void Check(BodyState& mover, BodyState& frozen, const btPersistentManifold& m, bool moverIsA,
               const PhysicsWorldImpl& world);
    void Resolve(PhysicsWorldImpl& world);

private:
    std::vector<BodyState*> thaw_;
};

}  // namespace engine
