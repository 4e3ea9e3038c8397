#include "sdk/standin/NotificationThread.h"

#include <algorithm>

namespace sdk {

NotificationThread::NotificationThread(bool waitForDelivery)
    : wait_(waitForDelivery), thread_([this] { Run(); }) {}

NotificationThread::~NotificationThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NotificationThread::Schedule(double due, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back({due, ++order_, releases_, std::move(work)});
    }
    wake_.notify_all();
}

void NotificationThread::Release(double now) {
    std::unique_lock lock(mutex_);
    released_ = std::max(released_, now);
    ++releases_;
    wake_.notify_all();
    if (wait_) delivered_.wait(lock, [this] { return stop_ || (!running_ && !HasDue()); });
}

double NotificationThread::released() const {
    std::lock_guard lock(mutex_);
    return released_;
}

bool NotificationThread::HasDue() const {
    return std::any_of(items_.begin(), items_.end(), [this](const Item& i) { return Deliverable(i); });
}

void NotificationThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || HasDue(); });
        if (stop_) return;
        auto next = items_.end();
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (Deliverable(*it) && (next == items_.end() || it->due < next->due ||
                                     (it->due == next->due && it->order < next->order)))
                next = it;
        std::function<void()> work = std::move(next->work);
        items_.erase(next);
        running_ = true;
        lock.unlock();
        work();
        lock.lock();
        running_ = false;
        delivered_.notify_all();
    }
}

}  // namespace sdk
