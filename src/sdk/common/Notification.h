#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

// A notification of an outside SDK: handlers subscribe on one thread and are called on whichever
// thread the SDK raises it from, in the order they subscribed. Raising copies the handler list under
// the lock and calls it outside, so a handler may subscribe or unsubscribe.
template <class... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;

    uint64_t Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++last_, std::move(handler));
        return last_;
    }
    void Unsubscribe(uint64_t token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }
    void Raise(Args... args) const {
        std::vector<std::pair<uint64_t, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& h : copy) h.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<uint64_t, Handler>> handlers_;
    uint64_t last_ = 0;
};

}  // namespace sdk
