/*
 * Delivers on a thread of its own: Release raises the released time and wakes Run, which delivers
 * what is due and signals back.
 */
#include <algorithm>

#include "sdk/standin/NotificationThread.h"

namespace sdk {

NotificationThread::NotificationThread(bool waitForDelivery)
    : wait_(waitForDelivery), thread_([this] { Run(); }) {}

NotificationThread::~NotificationThread() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so Run cannot miss it between testing its condition and going to
        // sleep.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NotificationThread::Release(double now) {
    std::unique_lock lock(mutex_);
    // An earlier `now` never takes back time already released.
    released_ = std::max(released_, now);
    ++releases_;
    wake_.notify_all();
    if (wait_) delivered_.wait(lock, [this] { return stop_ || (!running_ && !HasDue()); });
}

void NotificationThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || HasDue(); });
        if (stop_) return;
        DeliverNext(lock);
        delivered_.notify_all();
    }
}

}  // namespace sdk
