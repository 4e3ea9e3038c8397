/*
 * Builds tweens of UI components by giving TweenManager::To a component, a getter, a setter, an
 * end value and a duration. The lambdas hold the component by reference, so a tween must not run
 * past the component's life; passing the component as the first argument is what ties the two
 * together.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween UITweens::AnchorPos(RectTransform& r, Vector2 end, float duration, TweenManager& m) {
    return m.To<Vector2>(
        r, [&r] { return r.anchoredPosition(); }, [&r](Vector2 p) { r.SetAnchoredPosition(p); }, end,
        duration);
}

Tween UITweens::AnchorPosX(RectTransform& r, float end, float duration, TweenManager& m) {
    // Writes one axis only, so an X tween and a Y tween can run on the same rectangle together.
    return m.To<float>(
        r, [&r] { return r.anchoredPosition().x; }, [&r](float x) { r.SetAnchoredPositionX(x); }, end,
        duration);
}

Tween UITweens::AnchorPosY(RectTransform& r, float end, float duration, TweenManager& m) {
    return m.To<float>(
        r, [&r] { return r.anchoredPosition().y; }, [&r](float y) { r.SetAnchoredPositionY(y); }, end,
        duration);
}

Tween UITweens::Scale(RectTransform& r, Vector3 end, float duration, TweenManager& m) {
    return m.To<Vector3>(
        r, [&r] { return r.localScale(); }, [&r](Vector3 s) { r.SetLocalScale(s); }, end, duration);
}

Tween UITweens::Scale(RectTransform& r, float end, float duration, TweenManager& m) {
    // An end of 1.2 becomes {1.2, 1.2, 1.2}.
    return Scale(r, Vector3{end, end, end}, duration, m);
}

Tween UITweens::Fade(CanvasGroup& g, float end, float duration, TweenManager& m) {
    return m.To<float>(
        g, [&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); }, end, duration);
}

Tween UITweens::Color(Graphic& g, engine::Color end, float duration, TweenManager& m) {
    // Inside this class plain Color names the method, so the type needs its namespace.
    return m.To<engine::Color>(
        g, [&g] { return g.color(); }, [&g](engine::Color c) { g.SetColor(c); }, end, duration);
}

Tween UITweens::Fade(Graphic& g, float end, float duration, TweenManager& m) {
    return m.To<float>(
        g, [&g] { return g.color().a; }, [&g](float a) { g.SetAlpha(a); }, end, duration);
}

}  // namespace engine
