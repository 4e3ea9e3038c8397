/*
 * Hands out component type ids and switches components on and off, keeping OnEnable and OnDisable
 * calls in matched pairs.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayoutVersion.h"

namespace engine {

uint32_t detail::NextComponentTypeId() {
    static uint32_t next = 0;  // static initialisation runs on one thread
    return next++;
}

// The owner, lifecycle flags and registration keep their defaults, so a copy starts unattached.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    LayoutVersion::Bump();
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || destroying_) return;
    if (enabled && !enableCalled_) {
        // Set before the hook, so that a nested SetEnabled sees the new state.
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

}  // namespace engine
