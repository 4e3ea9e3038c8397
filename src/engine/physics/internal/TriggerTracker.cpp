/*
 * Compares the overlaps of a step with the pairs already running and calls the listeners about the
 * difference. A step goes through BeginStep, then Report for each overlap, then Deliver, which
 * merges two sorted lists into events and sends them. Remove can cut pairs out in between, even
 * from inside a callback, so Deliver looks each enter or stay up in pairs_ again and resolves the
 * handles anew before each call.
 */
#include "engine/physics/internal/TriggerTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/physics/internal/ColliderState.h"

namespace engine {
namespace {

bool KeyLess(uint64_t f0, uint64_t s0, uint64_t f1, uint64_t s1) {
    return f0 != f1 ? f0 < f1 : s0 < s1;
}

void CallAll(GameObject& object, void (TriggerListener::*hook)(Collider&), Collider& other) {
    const auto& components = object.components();
    // The size and the element are read anew each round, since a hook may change the component
    // list during the walk.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* listener = ComponentCast<TriggerListener>(components[i].get())) (listener->*hook)(other);
}

}  // namespace

void TriggerTracker::Report(const ColliderState& a, const ColliderState& b) {
    // The lower creation order goes first, so orders 7 and 3 give the key (3, 7) whichever way
    // round they are reported.
    const ColliderState& lo = a.order < b.order ? a : b;
    const ColliderState& hi = a.order < b.order ? b : a;
    current_.push_back({lo.order, hi.order, Handle<Collider>(lo.collider), Handle<Collider>(hi.collider), 0});
}

bool TriggerTracker::Contains(uint64_t first, uint64_t second) const {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair{first, second},
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                                   return KeyLess(p.first, p.second, k.first, k.second);
                               });
    return it != pairs_.end() && it->first == first && it->second == second;
}

void TriggerTracker::Deliver() {
    auto less = [](const Pair& x, const Pair& y) { return KeyLess(x.first, x.second, y.first, y.second); };
    std::sort(current_.begin(), current_.end(), less);
    // Left in, a repeated running pair would match once as Stay and then count as a new Enter.
    current_.erase(
        std::unique(current_.begin(), current_.end(),
                    [](const Pair& x, const Pair& y) { return x.first == y.first && x.second == y.second; }),
        current_.end());

    // Merge the old pairs with this step's overlaps.
    next_.clear();
    events_.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current_.size()) {
        // With old pairs (1,2), (1,5) and overlaps (1,5), (2,3), this gives Exit for (1,2), Stay
        // for (1,5) and Enter for (2,3).
        if (j == current_.size() || (i < pairs_.size() && less(pairs_[i], current_[j]))) {
            events_.push_back({Kind::Exit, pairs_[i++]});
        } else if (i == pairs_.size() || less(current_[j], pairs_[i])) {
            Pair p = current_[j++];
            p.seq = nextSeq_++;
            next_.push_back(p);
            events_.push_back({Kind::Enter, p});
        } else {
            // The old entry is kept, not the reported one, because it carries the seq from when
            // the pair began.
            next_.push_back(pairs_[i++]);
            events_.push_back({Kind::Stay, next_.back()});
            ++j;
        }
    }
    pairs_.swap(next_);
    // Every pair began at its own seq, so the order is total: a plain sort, which needs no buffer,
    // gives the order of a stable one.
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        bool xExit = x.kind == Kind::Exit, yExit = y.kind == Kind::Exit;
        return xExit != yExit ? xExit : x.pair.seq < y.pair.seq;
    });

    // Callbacks may end pairs (and so reach Remove) but never start a new delivery.
    const std::size_t n = events_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Event e = events_[k];
        bool exit = e.kind == Kind::Exit;
        // An earlier callback may have ended this pair through Remove, which deals with its exit
        // itself. Exits skip the check: their pairs left pairs_ at the swap.
        if (!exit && !Contains(e.pair.first, e.pair.second)) continue;
        Collider* a = e.pair.a.get();
        Collider* b = e.pair.b.get();
        if (!a || !b) continue;
        Send(e.kind, *a, *b);
        // The first side's callbacks may have ended the pair or made a handle null, so both are
        // checked again for the second side.
        if (!exit && !Contains(e.pair.first, e.pair.second)) continue;
        if ((a = e.pair.a.get()) && (b = e.pair.b.get())) Send(e.kind, *b, *a);
    }
}

void TriggerTracker::Remove(const ColliderState& collider, bool deliverExits) {
    auto involves = [&](const Pair& p) { return p.first == collider.order || p.second == collider.order; };
    if (std::none_of(pairs_.begin(), pairs_.end(), involves)) return;
    if (!deliverExits) {
        std::erase_if(pairs_, involves);
        return;
    }
    // The buffer of this object, taken while the exits go out: their callbacks may end more pairs.
    std::vector<Pair> ended = std::move(ended_);
    ended.clear();
    for (const Pair& p : pairs_)
        if (involves(p)) ended.push_back(p);
    // The pairs go before any callback runs, so a nested Remove finds them gone and sends no
    // second exit.
    std::erase_if(pairs_, involves);
    for (const Pair& p : ended) {
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (a && b) Send(Kind::Exit, *a, *b);
        if ((a = p.a.get()) && (b = p.b.get())) Send(Kind::Exit, *b, *a);
    }
    ended_ = std::move(ended);
}

void TriggerTracker::Send(Kind kind, Collider& self, Collider& other) {
    void (TriggerListener::*hook)(Collider&) = kind == Kind::Enter  ? &TriggerListener::OnTriggerEnter
                                               : kind == Kind::Stay ? &TriggerListener::OnTriggerStay
                                                                    : &TriggerListener::OnTriggerExit;
    GameObject& object = self.gameObject();
    CallAll(object, hook, other);
    Rigidbody* body = self.attachedRigidbody();
    if (body && &body->gameObject() != &object) CallAll(body->gameObject(), hook, other);
}

}  // namespace engine
