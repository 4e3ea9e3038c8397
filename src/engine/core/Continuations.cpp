/*
 * Runs callbacks and coroutines after a wait, on behalf of a host object. Both kinds of Start
 * append an entry with a due time; Update picks the entries that are due, sorts them, and runs
 * them by id. A callback runs once, while a coroutine's entry is rescheduled at each yield until
 * it finishes. An entry owns its coroutine frame, and id 0 marks it dead until Update erases it.
 */
#include "engine/core/Continuations.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The exception is logged and goes no further. The coroutine then stops at its final suspend
// point, so the caller sees done() and frees the frame.
void Coroutine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("unknown exception in a coroutine");
    }
}

Continuations::~Continuations() {
    for (auto& e : entries_) Release(e);
}

void Continuations::Release(Entry& e) {
    if (e.coroutine) {
        e.coroutine.destroy();
        e.coroutine = {};
    }
}

double Continuations::Due(const WaitForSeconds& w) const {
    // A negative wait counts as zero. The due time is on the clock the wait names, so it only
    // compares with that clock.
    return (w.realtime ? time_.realtimeSinceStartup() : time_.gameTimeExact()) + std::max(0.0f, w.seconds);
}

void Continuations::Schedule(Entry e) {
    entries_.push_back(std::move(e));
}

ContinuationId Continuations::Start(GameObject& host, const WaitForSeconds& wait,
                                    std::function<void()> then) {
    ContinuationId id = ++lastId_;
    Schedule(
        {id, Handle<GameObject>(host), Due(wait), wait.realtime, time_.frameCount(), std::move(then), {}});
    return id;
}

ContinuationId Continuations::Start(GameObject& host, Coroutine coroutine) {
    // Takes the frame over, or the parameter's destructor would destroy it on return.
    auto h = std::exchange(coroutine.handle_, {});
    if (!h) return 0;
    h.resume();
    // Finished without yielding: there is nothing to schedule, and 0 is an id that IsRunning
    // reports as not running.
    if (h.done()) {
        h.destroy();
        return 0;
    }
    ContinuationId id = ++lastId_;
    const WaitForSeconds& w = h.promise().wait;
    Schedule({id, Handle<GameObject>(host), Due(w), w.realtime, time_.frameCount(), {}, h});
    return id;
}

void Continuations::Stop(ContinuationId id) {
    for (auto& e : entries_)
        if (e.id == id) {
            Release(e);
            // Count still includes the entry until the next Update erases it.
            e.id = 0;
        }
}

void Continuations::StopAll(const GameObject& host) {
    for (auto& e : entries_)
        if (e.host.get() == &host) {
            Release(e);
            e.id = 0;
        }
}

bool Continuations::IsRunning(ContinuationId id) const {
    return id != 0 &&
           std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
}

void Continuations::Update() {
    const int64_t frame = time_.frameCount();
    const double gameTime = time_.gameTimeExact();
    const double realTime = time_.realtimeSinceStartup();

    // Collect what is due now, in due-time order (ties in start order), then run it; whatever the
    // runs start waits for a later frame.
    // Both lists are buffers of this object, which keep their room from frame to frame.
    std::vector<std::size_t>& due = due_;
    due.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id == 0) continue;
        GameObject* host = e.host.get();
        if (!host || !host->activeInHierarchy()) {
            Release(e);
            e.id = 0;
            continue;
        }
        // Even a zero wait sits out the frame it was started or last resumed in.
        if (e.startFrame >= frame) continue;
        // The small tolerance keeps rounding in the sums from delaying a run by a frame.
        if ((e.realtime ? realTime : gameTime) + 1e-9 >= e.due) due.push_back(i);
    }
    // Indices break ties, which keeps the start order without the buffer of a stable sort.
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return entries_[a].due < entries_[b].due || (entries_[a].due == entries_[b].due && a < b);
    });
    std::vector<ContinuationId>& ids = dueIds_;
    ids.clear();
    for (std::size_t i : due) ids.push_back(entries_[i].id);

    for (ContinuationId id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;  // stopped by an earlier run
        GameObject* host = it->host.get();
        if (!host || !host->activeInHierarchy()) {
            Release(*it);
            it->id = 0;
            continue;
        }
        if (it->coroutine) {
            auto h = it->coroutine;
            h.resume();
            // The vector may have grown during the resume; find the entry again.
            auto again =
                std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
            if (again == entries_.end()) continue;
            if (h.done()) {
                Release(*again);
                again->id = 0;
            } else {
                const WaitForSeconds& w = h.promise().wait;
                // The next wait counts from now, not from the old due time: due at 1.0 but resumed
                // at 1.05, a 0.2 second wait ends at 1.25.
                again->due = Due(w);
                again->realtime = w.realtime;
                again->startFrame = frame;
            }
        } else {
            // Moved out and marked dead before the call, since the callback may start
            // continuations and reallocate the vector, leaving the iterator dangling.
            std::function<void()> then = std::move(it->then);
            it->id = 0;
            if (then) then();
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
}

}  // namespace engine
