/*
 * Combines the settings of the enabled groups on an object and its ancestors. The three queries
 * share ForEachGroup and walk the hierarchy anew on each call, so a changed group or parent shows
 * in the next one.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const GameObject* g = &object; g; g = g->parent())
        for (auto& c : g->components())
            if (auto* group = ComponentCast<const CanvasGroup>(c.get()); group && group->enabled()) f(*group);
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaInHierarchy(const GameObject& object) {
    // Starts at 1, so an object without groups stays opaque; groups of 0.5 and 0.5 give 0.25.
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::InteractableInHierarchy(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable_; });
    return on;
}

bool CanvasGroup::BlocksRaycastsInHierarchy(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts_; });
    return on;
}

}  // namespace engine
