#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
struct ColliderState;

// Turns each step's trigger overlaps into OnTriggerEnter / Stay / Exit. Pairs are kept in the order
// they began, and callbacks follow that order: first the exits of the step, then enters and stays.
// Callbacks go to the components of both colliders' objects, and of their bodies' objects when
// those differ. Callbacks may switch objects off: a pair that ends meanwhile gets its exit at once
// and no further calls.
class TriggerTracker {
public:
    void BeginStep() { current_.clear(); }
    void Report(const ColliderState& a, const ColliderState& b);
    void Deliver();
    // Ends every contact of the collider now, with exits unless told otherwise.
    void Remove(const ColliderState& collider, bool deliverExits = true);
    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        uint64_t first, second;  // creation orders of the two colliders, first < second
        Handle<Collider> a, b;
        uint64_t seq;  // when the pair began
    };
    struct Event {
        Kind kind;
        Pair pair;
    };

    bool Contains(uint64_t first, uint64_t second) const;
    static void Send(Kind kind, Collider& self, Collider& other);

    std::vector<Pair> pairs_;    // current pairs, sorted by (first, second)
    std::vector<Pair> current_;  // overlaps reported this step
    std::vector<Pair> next_;
    std::vector<Event> events_;
    std::vector<Pair> ended_;  // scratch of Remove
    uint64_t nextSeq_ = 1;
};

}  // namespace engine
