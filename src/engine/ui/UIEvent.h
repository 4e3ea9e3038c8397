#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

// The actions of a UI control (a button's clicks, an input field's edits), run in the order added.
//
// An action is either bound to a target object, and skipped once that target is destroyed:
//   button.onClick().AddListener(panel, &ConfirmPanel::Close);
//   button.onClick().AddListener(panel, [](ConfirmPanel& p) { p.Close(); });
// or a free function:
//   button.onClick().AddListener([] { Log::Info("clicked"); });
// Copying a control (Instantiate) keeps the bound actions, and the control's member list retargets
// those whose target was copied with it; free functions are not copied, since they may hold
// pointers into the original. Adding or removing while the actions run is safe: an action added
// runs from the next Invoke, one removed is not called any more.
template <class... Args>
class UIEvent {
public:
    UIEvent() = default;
    UIEvent(const UIEvent& other) : lastToken_(other.lastToken_) { CopyBound(other); }
    UIEvent& operator=(const UIEvent& other) {
        if (this != &other) {
            listeners_.clear();
            lastToken_ = other.lastToken_;
            CopyBound(other);
        }
        return *this;
    }

    EventToken AddListener(std::function<void(Args...)> action) {
        return Add({}, [action = std::move(action)](Object*, Args... args) { action(args...); });
    }
    // `action` is a member function of T or a callable taking (T&, Args...).
    template <class T, class F>
    EventToken AddListener(T& target, F action) {
        static_assert(std::is_base_of_v<Object, T>, "actions are bound to engine objects");
        return Add(Handle<Object>(static_cast<Object*>(&target)),
                   [action](Object* o, Args... args) { std::invoke(action, static_cast<T&>(*o), args...); });
    }

    bool RemoveListener(EventToken token) {
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i]->token != token) continue;
            listeners_[i]->alive = false;
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l->alive = false;
        listeners_.clear();
    }

    // Actions that would run: free ones and bound ones whose target still exists.
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (auto& l : listeners_) n += !l->bound || l->target.IsAlive();
        return n;
    }

    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (!l->alive) continue;
            Object* target = nullptr;
            if (l->bound && !(target = l->target.get())) continue;
            l->call(target, args...);
        }
    }

    // f(target) for the target of every bound action, so that a control that lists the event among
    // its members (engine/core/Members.h) has the actions of a copy act on the copied targets.
    template <class F>
    void ForEachHandle(F&& f) {
        for (auto& l : listeners_)
            if (l->bound) f(l->target);
    }
    template <class F>
    void ForEachHandle(F&& f) const {
        for (const auto& l : listeners_)
            if (l->bound) f(static_cast<const Handle<Object>&>(l->target));
    }

private:
    struct Listener {
        EventToken token;
        bool bound;
        Handle<Object> target;
        std::function<void(Object*, Args...)> call;
        bool alive = true;
    };

    EventToken Add(Handle<Object> target, std::function<void(Object*, Args...)> call) {
        bool bound = target.IsAlive();
        listeners_.push_back(
            std::make_shared<Listener>(Listener{++lastToken_, bound, target, std::move(call)}));
        return lastToken_;
    }
    void CopyBound(const UIEvent& other) {
        for (auto& l : other.listeners_)
            if (l->bound) listeners_.push_back(std::make_shared<Listener>(*l));
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    EventToken lastToken_ = 0;
};

}  // namespace engine
