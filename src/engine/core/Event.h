#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

// Multicast event: handlers run in the order they were added. Adding or removing while the event
// is being raised is safe: a handler added during a raise first runs on the next raise, and a
// handler removed during a raise is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler, const void* owner = nullptr) {
        EventToken token = ++lastToken_;
        handlers_.push_back({token, owner, std::move(handler), true});
        return token;
    }
    EventToken operator+=(Handler handler) { return Add(std::move(handler)); }

    // Removes the handler with this token; false when there is none.
    bool Remove(EventToken token) {
        return RemoveIf([&](const Entry& h) { return h.token == token; }, true);
    }
    // Removes every handler added with this owner.
    void RemoveOwner(const void* owner) {
        if (owner) RemoveIf([&](const Entry& h) { return h.owner == owner; }, false);
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; }, false);
    }

    bool HasHandlers() const {
        for (auto& h : handlers_)
            if (h.alive) return true;
        return false;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& h : handlers_) n += h.alive;
        return n;
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t n = handlers_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!handlers_[i].alive) continue;
            Handler call = handlers_[i].handler;  // a copy: the handler may remove itself
            call(args...);
        }
        if (--raising_ == 0 && dead_) Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        const void* owner;
        Handler handler;
        bool alive;
    };

    template <class Pred>
    bool RemoveIf(Pred pred, bool firstOnly) {
        bool any = false;
        for (auto& h : handlers_) {
            if (!h.alive || !pred(h)) continue;
            h.alive = false;
            ++dead_;
            any = true;
            if (firstOnly) break;
        }
        if (any && raising_ == 0) Compact();
        return any;
    }
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.alive; });
        dead_ = 0;
    }

    std::vector<Entry> handlers_;
    EventToken lastToken_ = 0;
    int raising_ = 0;
    int dead_ = 0;
};

}  // namespace engine
