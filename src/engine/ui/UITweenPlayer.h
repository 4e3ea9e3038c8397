#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Members.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// One animated property of a UITweenPlayer: its value at the start and at the end of the animation.
template <class T>
struct UITweenTrack {
    T from{};
    T to{};
    bool operator==(const UITweenTrack&) const = default;
};

// The settings of a UITweenPlayer, which copies (Instantiate) take whole. Each track that is set
// animates one property of the player's own object.
struct UITweenPlayerDef {
    float duration = 0.2f;
    Ease ease = Ease::OutQuad;
    // Real time, so that interface animations run while the game is paused.
    bool realtime = true;
    std::optional<UITweenTrack<Vector2>> anchoredPosition;  // of the RectTransform
    std::optional<UITweenTrack<Vector3>> scale;             // local scale
    std::optional<UITweenTrack<Color>> color;               // of the Graphic
    std::optional<UITweenTrack<float>> alpha;               // of the CanvasGroup
    bool operator==(const UITweenPlayerDef&) const = default;
};

// Plays a UI animation forward (from the tracks' start values to their end values) or backward,
// and can turn round at any moment: the animation runs on from where it is. Progress is eased, so
// going back retraces the same path. A new player rests at the start; onFinished is raised each
// time the animation arrives at an end.
//   player.PlayForward();   // while a control is held
//   player.PlayBackward();  // when it is let go
class UITweenPlayer final : public ComponentT<UITweenPlayer> {
public:
    enum class Direction { Forward, Backward };

    UITweenPlayer() = default;
    explicit UITweenPlayer(UITweenPlayerDef def) : def_(std::move(def)) {}
    UITweenPlayer(const UITweenPlayer& other);

    const UITweenPlayerDef& def() const { return def_; }
    void SetDef(UITweenPlayerDef def) { def_ = std::move(def); }

    Direction direction() const { return direction_; }
    // Runs towards that end from where the animation is now.
    void SetDirection(Direction d) { direction_ = d; }
    void PlayForward() { SetDirection(Direction::Forward); }
    void PlayBackward() { SetDirection(Direction::Backward); }

    // Progress from 0 (start) to 1 (end), before easing.
    float position() const { return position_; }
    // Jumps there and shows it at once.
    void SetPosition(float position);
    // Not yet at the end it is running to.
    bool isPlaying() const;

    UIEvent<>& onFinished() { return onFinished_; }

    void Update() override;

private:
    void Apply();

    UITweenPlayerDef def_;
    Direction direction_ = Direction::Backward;
    float position_ = 0;
    UIEvent<> onFinished_;

public:
    using Definition = UITweenPlayer;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() { return std::tuple{Member{"onFinished", &UITweenPlayer::onFinished_}}; }
};

}  // namespace engine
