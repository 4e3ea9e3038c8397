/*
 * Builds tweens of a transform by handing TweenManager::To a getter and a setter for one property,
 * with the end value and duration. The one-axis moves share Axis, the Euler forms convert and call
 * the quaternion ones, and a single scale number becomes a vector. The lambdas hold the transform
 * by reference, so they rely on the tween being bound to it.
 */
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

// One coordinate of a position, read and written through the whole vector. World or local is part of
// the type, so that the getter and setter hold two words, which std::function keeps without
// allocating.
template <bool World>
Tween Axis(TweenManager& m, Transform& t, float Vector3::*axis, float end, float duration) {
    return m.To<float>(
        t, [&t, axis] { return (World ? t.position() : t.localPosition()).*axis; },
        [&t, axis](float v) {
            // Reads the position afresh at each step and replaces one coordinate, so MoveX and
            // MoveY can run together: at (1, 5, 0) with v = 2 it writes (2, 5, 0).
            Vector3 p = World ? t.position() : t.localPosition();
            p.*axis = v;
            if constexpr (World) {
                t.SetPosition(p);
            } else {
                t.SetLocalPosition(p);
            }
        },
        end, duration);
}

}  // namespace

// Writes all three axes at each step, so it overrides a one-axis tween running on the same
// transform.
Tween TransformTweens::Move(Transform& t, Vector3 end, float duration, TweenManager& m) {
    return m.To<Vector3>(
        t, [&t] { return t.position(); }, [&t](Vector3 p) { t.SetPosition(p); }, end, duration);
}

// The end is a world coordinate: under an unrotated, unscaled parent at x = 10, an end of 12 stops
// at local x = 2.
Tween TransformTweens::MoveX(Transform& t, float end, float duration, TweenManager& m) {
    return Axis<true>(m, t, &Vector3::x, end, duration);
}

Tween TransformTweens::MoveY(Transform& t, float end, float duration, TweenManager& m) {
    return Axis<true>(m, t, &Vector3::y, end, duration);
}

Tween TransformTweens::MoveZ(Transform& t, float end, float duration, TweenManager& m) {
    return Axis<true>(m, t, &Vector3::z, end, duration);
}

// The end is relative to the parent, so the object is still carried along if the parent moves
// meanwhile.
Tween TransformTweens::LocalMove(Transform& t, Vector3 end, float duration, TweenManager& m) {
    return m.To<Vector3>(
        t, [&t] { return t.localPosition(); }, [&t](Vector3 p) { t.SetLocalPosition(p); }, end, duration);
}

Tween TransformTweens::LocalMoveX(Transform& t, float end, float duration, TweenManager& m) {
    return Axis<false>(m, t, &Vector3::x, end, duration);
}

Tween TransformTweens::LocalMoveY(Transform& t, float end, float duration, TweenManager& m) {
    return Axis<false>(m, t, &Vector3::y, end, duration);
}

Tween TransformTweens::LocalMoveZ(Transform& t, float end, float duration, TweenManager& m) {
    return Axis<false>(m, t, &Vector3::z, end, duration);
}

// The end is the scale itself, not a factor: from 2 with an end of 3 it stops at 3, not 6.
Tween TransformTweens::Scale(Transform& t, Vector3 end, float duration, TweenManager& m) {
    return m.To<Vector3>(
        t, [&t] { return t.localScale(); }, [&t](Vector3 s) { t.SetLocalScale(s); }, end, duration);
}

// Only the end is uniform: from (1, 2, 1) to 3, each axis starts at its own value.
Tween TransformTweens::Scale(Transform& t, float end, float duration, TweenManager& m) {
    return Scale(t, Vector3{end, end, end}, duration, m);
}

// The conversion drops whole turns: 370 degrees about one axis ends up as the same orientation as
// 10.
Tween TransformTweens::Rotate(Transform& t, Vector3 endEuler, float duration, TweenManager& m) {
    return Rotate(t, Quaternion::Euler(endEuler), duration, m);
}

Tween TransformTweens::Rotate(Transform& t, Quaternion end, float duration, TweenManager& m) {
    return m.To<Quaternion>(
        t, [&t] { return t.rotation(); }, [&t](Quaternion q) { t.SetRotation(q); }, end, duration);
}

Tween TransformTweens::LocalRotate(Transform& t, Vector3 endEuler, float duration, TweenManager& m) {
    return LocalRotate(t, Quaternion::Euler(endEuler), duration, m);
}

// Works on the rotation relative to the parent, so a turning parent still turns the object during
// the tween.
Tween TransformTweens::LocalRotate(Transform& t, Quaternion end, float duration, TweenManager& m) {
    return m.To<Quaternion>(
        t, [&t] { return t.localRotation(); }, [&t](Quaternion q) { t.SetLocalRotation(q); }, end, duration);
}

}  // namespace engine
