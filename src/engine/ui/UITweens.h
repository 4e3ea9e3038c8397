#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Ready-made tweens of UI components, bound to the component they change (killed with it, found by
// TweenManager::Kill of it). The last argument picks the manager; game code leaves it out.
//   UITweens::AnchorPosX(left, 500, 0.3f);
//   UITweens::Fade(group, 1, 0.1f).SetRealtime();
class UITweens {
public:
    // Anchored position; the one-axis forms keep the other axis as it is each frame.
    static Tween AnchorPos(RectTransform& r, Vector2 end, float duration,
                           TweenManager& m = TweenManager::Current());
    static Tween AnchorPosX(RectTransform& r, float end, float duration,
                            TweenManager& m = TweenManager::Current());
    static Tween AnchorPosY(RectTransform& r, float end, float duration,
                            TweenManager& m = TweenManager::Current());
    // Local scale of the rectangle's object; the float form scales all three axes alike.
    static Tween Scale(RectTransform& r, Vector3 end, float duration,
                       TweenManager& m = TweenManager::Current());
    static Tween Scale(RectTransform& r, float end, float duration,
                       TweenManager& m = TweenManager::Current());
    // The group's alpha.
    static Tween Fade(CanvasGroup& g, float end, float duration, TweenManager& m = TweenManager::Current());
    // The graphic's whole colour, or only its alpha.
    static Tween Color(Graphic& g, engine::Color end, float duration,
                       TweenManager& m = TweenManager::Current());
    static Tween Fade(Graphic& g, float end, float duration, TweenManager& m = TweenManager::Current());
};

}  // namespace engine
