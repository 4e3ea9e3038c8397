#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"

namespace engine {

class GameObject;

// Settings for a whole subtree of the UI: an opacity that multiplies the graphics' own, whether its
// controls can be used, and whether its graphics take the pointer at all (with blocksRaycasts off
// the pointer goes through to whatever lies below). Nested groups combine: alphas multiply, and a
// subtree is interactable (or blocking) only when every enclosing group says so. Disabled groups
// count for nothing.
class CanvasGroup final : public ComponentT<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) {
        blocksRaycasts_ = on;
        LayoutVersion::Bump();
    }

    // The combined settings of the groups on `object` and its parents.
    static float AlphaInHierarchy(const GameObject& object);
    static bool InteractableInHierarchy(const GameObject& object);
    static bool BlocksRaycastsInHierarchy(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
