#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Ready-made tweens of a Transform, bound to it (killed with it). The last argument picks the
// manager; game code leaves it out.
//   TransformTweens::MoveY(t, 2.0f, 0.3f).SetEase(Ease::OutBack);
class TransformTweens {
public:
    // World position; the one-axis forms keep the other two axes as they are each frame.
    static Tween Move(Transform& t, Vector3 end, float duration, TweenManager& m = TweenManager::Current());
    static Tween MoveX(Transform& t, float end, float duration, TweenManager& m = TweenManager::Current());
    static Tween MoveY(Transform& t, float end, float duration, TweenManager& m = TweenManager::Current());
    static Tween MoveZ(Transform& t, float end, float duration, TweenManager& m = TweenManager::Current());
    static Tween LocalMove(Transform& t, Vector3 end, float duration,
                           TweenManager& m = TweenManager::Current());
    static Tween LocalMoveX(Transform& t, float end, float duration,
                            TweenManager& m = TweenManager::Current());
    static Tween LocalMoveY(Transform& t, float end, float duration,
                            TweenManager& m = TweenManager::Current());
    static Tween LocalMoveZ(Transform& t, float end, float duration,
                            TweenManager& m = TweenManager::Current());
    // Local scale.
    static Tween Scale(Transform& t, Vector3 end, float duration, TweenManager& m = TweenManager::Current());
    static Tween Scale(Transform& t, float end, float duration, TweenManager& m = TweenManager::Current());
    // World (Rotate) or local rotation, along the shortest arc; the end given as Euler angles in degrees
    // or as a quaternion.
    static Tween Rotate(Transform& t, Vector3 endEuler, float duration,
                        TweenManager& m = TweenManager::Current());
    static Tween Rotate(Transform& t, Quaternion end, float duration,
                        TweenManager& m = TweenManager::Current());
    static Tween LocalRotate(Transform& t, Vector3 endEuler, float duration,
                             TweenManager& m = TweenManager::Current());
    static Tween LocalRotate(Transform& t, Quaternion end, float duration,
                             TweenManager& m = TweenManager::Current());
};

}  // namespace engine
