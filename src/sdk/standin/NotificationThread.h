#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

// A thread of an outside SDK that delivers its notifications. Work is scheduled for a time of the
// host's real-time clock and runs on this thread, in time order (then scheduling order), at the
// first release of that time that comes after it was scheduled: work scheduled during a frame is
// delivered at the start of a later frame, never while the frame runs. A host that waits for the
// delivery each frame (the headless runner) thus sees the same deliveries in the same frames on
// every run; a windowed host releases the time without waiting. The browser build runs no threads
// of its own: there Release delivers the due work itself, as a waiting host sees it delivered.
class NotificationThread {
public:
    explicit NotificationThread(bool waitForDelivery);
    // Stops the thread; work not yet delivered is dropped.
    ~NotificationThread();
    NotificationThread(const NotificationThread&) = delete;
    NotificationThread& operator=(const NotificationThread&) = delete;

    // From any thread, also from delivered work.
    void Schedule(double due, std::function<void()> work);
    // Releases the work due at `now`; when waiting, returns once it (and work it scheduled for no
    // later than `now`) has run.
    void Release(double now);
    // The time released last; scheduling relative to it keeps a run independent of thread timing.
    double released() const;
    std::thread::id id() const { return thread_.get_id(); }

private:
    struct Item {
        double due;
        uint64_t order;
        uint64_t release;  // the number of releases made before it was scheduled
        std::function<void()> work;
    };
    void Run();
    // Delivers the first deliverable item, if any, with the lock released while it runs.
    bool DeliverNext(std::unique_lock<std::mutex>& lock);
    bool Deliverable(const Item& item) const { return item.release < releases_ && item.due <= released_; }
    bool HasDue() const;  // with mutex_ held

    const bool wait_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, delivered_;
    std::vector<Item> items_;
    double released_ = 0;
    uint64_t releases_ = 0;
    uint64_t order_ = 0;
    bool running_ = false;  // a work item is being delivered
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sdk
