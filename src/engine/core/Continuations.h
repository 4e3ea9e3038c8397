#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Time;

// A wait in game time (stands still at time scale 0) or in real time. Immutable, so one object per
// duration can be shared by every continuation that waits that long.
struct WaitForSeconds {
    float seconds = 0;
    bool realtime = false;
};

// A coroutine that yields waits: `co_yield WaitForSeconds{0.2f, true};`. Started on a host with
// Continuations::Start; its frame is destroyed when it finishes or is stopped.
class Coroutine {
public:
    struct promise_type {
        WaitForSeconds wait;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(WaitForSeconds w) noexcept {
            wait = w;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Continuations;
    explicit Coroutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

using ContinuationId = uint64_t;

// Timed continuations hosted by a GameObject. They run after Update in the first frame (never the
// frame they were started in) whose clock has reached their due time, in due-time order, and are
// dropped when the host is destroyed or switched off.
class Continuations : public CurrentInstance<Continuations> {
public:
    explicit Continuations(const Time& time) : time_(time) {}
    ~Continuations();
    Continuations(const Continuations&) = delete;
    Continuations& operator=(const Continuations&) = delete;

    ContinuationId Start(GameObject& host, const WaitForSeconds& wait, std::function<void()> then);
    // Runs the coroutine up to its first yield now, then resumes it after each wait.
    ContinuationId Start(GameObject& host, Coroutine coroutine);
    void Stop(ContinuationId id);
    void StopAll(const GameObject& host);
    bool IsRunning(ContinuationId id) const;
    std::size_t Count() const { return entries_.size(); }

    // The engine's continuation phase.
    void Update();

private:
    struct Entry {
        ContinuationId id;
        Handle<GameObject> host;
        double due;
        bool realtime;
        int64_t startFrame;
        std::function<void()> then;
        std::coroutine_handle<Coroutine::promise_type> coroutine;
    };
    double Due(const WaitForSeconds& w) const;
    void Schedule(Entry e);
    static void Release(Entry& e);

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> due_;        // Update's entries due now
    std::vector<ContinuationId> dueIds_;  // and their ids, which stay valid while runs add entries
    ContinuationId lastId_ = 0;
};

}  // namespace engine
