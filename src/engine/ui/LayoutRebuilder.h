#pragma once

#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class RectTransform;

// Immediate layout of a subtree's layout groups.
class LayoutRebuilder {
public:
    // Lays out `root` and everything below it now: first the sizes, innermost group first (so a
    // group fitted to its content is measured with its children's fitted sizes), then the
    // positions, outermost group first. Parents of `root` are not touched.
    //   LayoutRebuilder::ForceRebuildLayoutImmediate(item.rectTransform());
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    // The size an element asks of a layout group: an enabled layout group's computed size, a
    // text's measured size, otherwise its current rectangle size.
    static Vector2 PreferredSize(const GameObject& element);
};

}  // namespace engine
