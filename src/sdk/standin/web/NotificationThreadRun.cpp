#include <algorithm>

#include "sdk/standin/NotificationThread.h"

namespace sdk {

NotificationThread::NotificationThread(bool waitForDelivery) : wait_(waitForDelivery) {}

NotificationThread::~NotificationThread() = default;

// Work scheduled while this release delivers waits for the next release, as on the thread.
void NotificationThread::Release(double now) {
    std::unique_lock lock(mutex_);
    released_ = std::max(released_, now);
    ++releases_;
    while (DeliverNext(lock)) {
    }
}

}  // namespace sdk
