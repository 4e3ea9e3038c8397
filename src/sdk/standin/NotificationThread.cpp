/*
 * Queues work with a due time and picks the next item to deliver, under one mutex that guards the
 * queue and the release counters.
 */
#include "sdk/standin/NotificationThread.h"

#include <algorithm>

namespace sdk {

void NotificationThread::Schedule(double due, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        // The item is stamped with the current release count: scheduled at count 4, it has to wait
        // for release 5 even if already due.
        items_.push_back({due, ++order_, releases_, std::move(work)});
    }
    wake_.notify_all();
}

double NotificationThread::released() const {
    std::lock_guard lock(mutex_);
    return released_;
}

bool NotificationThread::HasDue() const {
    return std::any_of(items_.begin(), items_.end(), [this](const Item& i) { return Deliverable(i); });
}

bool NotificationThread::DeliverNext(std::unique_lock<std::mutex>& lock) {
    auto next = items_.end();
    for (auto it = items_.begin(); it != items_.end(); ++it)
        if (Deliverable(*it) && (next == items_.end() || it->due < next->due ||
                                 (it->due == next->due && it->order < next->order)))
            next = it;
    if (next == items_.end()) return false;
    // Moved out and erased before unlocking, because the work may itself call Schedule and change
    // items_.
    std::function<void()> work = std::move(next->work);
    items_.erase(next);
    running_ = true;
    lock.unlock();
    work();
    lock.lock();
    running_ = false;
    return true;
}

}  // namespace sdk
