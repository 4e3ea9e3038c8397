#pragma once

namespace engine {

// Easing curves of the tweens: each maps progress t in [0, 1] to eased progress, with 0 → 0 and 1 → 1.
enum class Ease { Linear, OutQuad, OutBounce, OutBack, OutQuint };

// OutBack overshoots (its peak is about 1.1); the others stay within [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
