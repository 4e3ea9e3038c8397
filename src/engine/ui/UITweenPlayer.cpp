/*
 * Moves a position between 0 and 1 over time and writes the eased result to the tracks that are
 * set. Update steps the position towards the end given by the direction, and Apply derives every
 * value from the position alone, so turning round midway causes no jump.
 */
#include "engine/ui/UITweenPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
T Between(const UITweenTrack<T>& track, float t) {
    return track.from + (track.to - track.from) * t;
}

}  // namespace

// Where the animation stands belongs to the original: a copy rests at the start.
UITweenPlayer::UITweenPlayer(const UITweenPlayer& other)
    : ComponentT(other), def_(other.def_), onFinished_(other.onFinished_) {}

void UITweenPlayer::SetPosition(float position) {
    // Does not raise onFinished, even when it lands on an end.
    position_ = std::clamp(position, 0.0f, 1.0f);
    Apply();
}

bool UITweenPlayer::isPlaying() const {
    // A new player runs backward at position 0, so it counts as arrived.
    return direction_ == Direction::Forward ? position_ < 1 : position_ > 0;
}

void UITweenPlayer::Update() {
    if (!isPlaying()) return;
    const Time& time = Time::Current();
    const float dt = def_.realtime ? time.unscaledDeltaTime() : time.deltaTime();
    // Without a duration, one update covers the whole way.
    const float step = def_.duration > 0 ? dt / def_.duration : 1;
    position_ = std::clamp(position_ + (direction_ == Direction::Forward ? step : -step), 0.0f, 1.0f);
    // Frames that add up to the duration arrive, despite float rounding.
    constexpr float kSlack = 1e-5f;
    // isPlaying compares with exactly 1 and 0, so a near miss would keep the animation running for
    // another frame.
    if (position_ > 1 - kSlack) position_ = 1;
    if (position_ < kSlack) position_ = 0;
    Apply();
    // Reached only if the animation was still playing above, so each arrival is reported once.
    if (!isPlaying()) onFinished_.Invoke();
}

void UITweenPlayer::Apply() {
    const float t = EaseValue(def_.ease, position_);
    GameObject& g = gameObject();
    if (def_.anchoredPosition)
        RectTransform::Ensure(g).SetAnchoredPosition(Between(*def_.anchoredPosition, t));
    if (def_.scale) transform().SetLocalScale(Between(*def_.scale, t));
    if (def_.color)
        if (auto* graphic = g.GetComponent<Graphic>()) graphic->SetColor(Between(*def_.color, t));
    if (def_.alpha)
        if (auto* group = g.GetComponent<CanvasGroup>()) group->SetAlpha(Between(*def_.alpha, t));
}

}  // namespace engine
