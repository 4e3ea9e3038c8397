#include "balance/Bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace splurge::balance {
namespace {

constexpr int kAimFinger = 1;
constexpr int kFireFinger = 2;
constexpr int kRowFinger = 3;
constexpr float kAngleLimit = 74;   // the gun turns at most 75 degrees to either side
constexpr float kFarFromPad = 800;  // pixels: the aiming finger lifts and starts again at the pad
constexpr double kGrabAt = 0.45;    // seconds into a note's cycle: the thrown note has landed
constexpr double kDragFor = 0.4;    // and is dragged to the gun in this time
constexpr double kLetGoAt = 1.1;    // the finger lifts from the gun
constexpr double kPickAgainEvery = 0.5;

// What the strong player looks for in the rows' names, in this order: damage, extra bullets, fire
// rate (the game's own language, Chinese, as a player reads it).
const char* const kPreferred[] = {"伤害", "多射", "射速"};

bool Aims(BotKind kind) {
    return kind == BotKind::strong || kind == BotKind::phone || kind == BotKind::toprow;
}

}  // namespace

void Bot::Act(const Sight& sight, Fingers& hands) {
    if (kind_ == BotKind::idle || sight.gameOver) return;
    if (sight.levelUp) {
        Pick(sight, hands);
        return;
    }
    panelSeen_.reset();
    if (!sight.HasControl("ShootButton")) return;
    Aim(sight, hands);
    if (kind_ == BotKind::phone)
        LoadByFinger(sight, hands);
    else
        LoadByKeys(sight, hands);
    if (kind_ == BotKind::phone && reloading_) return;
    bool want = true;
    if (kind_ != BotKind::sweeper) {
        const std::optional<float> target = Target(sight);
        want = target && std::fabs(*target - sight.gunAngle) <= kOnTarget;
    }
    Trigger(hands, want);
}

std::optional<float> Bot::Target(const Sight& sight) const {
    if (kind_ == BotKind::sweeper) return sweepTo_;
    if (!Aims(kind_)) return std::nullopt;
    const std::optional<engine::Vector2> enemy = sight.NearestToLine();
    if (!enemy) return std::nullopt;
    const float bearing = std::atan2(enemy->x - sight.gunPlace.x, enemy->y - sight.gunPlace.y) * 180 /
                          std::numbers::pi_v<float>;
    return std::clamp(bearing, -kAngleLimit, kAngleLimit);
}

void Bot::Aim(const Sight& sight, Fingers& hands) {
    // The pad's answer, learnt as a player learns it: degrees of turn per pixel of drag.
    const float turned = sight.gunAngle - lastAngle_;
    if (std::fabs(lastPush_) >= 1 && std::fabs(turned) > 0.05f && std::fabs(sight.gunAngle) < kAngleLimit &&
        std::fabs(lastAngle_) < kAngleLimit && turned / lastPush_ > 0)
        degreesPerPixel_ = turned / lastPush_;
    lastAngle_ = sight.gunAngle;
    lastPush_ = 0;

    if (kind_ == BotKind::sweeper && std::fabs(sweepTo_ - sight.gunAngle) < 0.5f) sweepTo_ = -sweepTo_;
    const std::optional<float> target = Target(sight);
    const std::optional<engine::Vector2> pad = hands.ControlCentre("Touchpad0");
    if (!target || !pad) return;
    const std::optional<engine::Vector2> at = hands.Where(kAimFinger);
    if (!at) {
        hands.Down(kAimFinger, *pad);  // the press itself turns nothing
        return;
    }
    if (std::fabs(at->x - pad->x) > kFarFromPad) {
        hands.Up(kAimFinger);
        return;
    }
    const float rate = kind_ == BotKind::sweeper ? kSweepRate : kTurnRate;
    const float most = rate * static_cast<float>(frameTime_);
    const float step = std::clamp(*target - sight.gunAngle, -most, most);
    lastPush_ = step / degreesPerPixel_;
    hands.MoveTo(kAimFinger, {at->x + lastPush_, at->y});
}

void Bot::Trigger(Fingers& hands, bool want) {
    if (want == hands.IsDown(kFireFinger)) return;
    if (!want) {
        hands.Up(kFireFinger);
        return;
    }
    if (auto fire = hands.ControlCentre("ShootButton")) hands.Down(kFireFinger, *fire);
}

void Bot::LoadByKeys(const Sight& sight, Fingers& hands) {
    if (spacePending_) {
        hands.Key(engine::KeyCode::Space);
        spacePending_ = false;
        return;
    }
    if (sight.bullets >= sight.capacity || sight.realtime - lastKeyLoad_ < kKeyLoadEvery) return;
    hands.Key(engine::KeyCode::A);
    spacePending_ = true;
    lastKeyLoad_ = sight.realtime;
}

void Bot::LoadByFinger(const Sight& sight, Fingers& hands) {
    const double now = sight.realtime;
    if (!reloading_) {
        if (sight.bullets > 0 || sight.capacity <= 0) return;
        reloading_ = true;
        hands.Up(kFireFinger);
        noteCycle_ = now - kPhoneNoteEvery;
    }
    const double t = now - noteCycle_;
    if (t >= kPhoneNoteEvery) {
        hands.Up(kFireFinger);
        if (sight.bullets >= sight.capacity) {
            reloading_ = false;
            return;
        }
        noteCycle_ = now;
        if (auto button = hands.ObjectPoint("button")) hands.Tap(kFireFinger, *button);
        return;
    }
    if (t >= kLetGoAt) {
        hands.Up(kFireFinger);
        return;
    }
    if (t < kGrabAt) return;
    const std::optional<engine::Vector2> gun = hands.ObjectPoint("GunLoad");
    if (!gun) return;
    if (!hands.IsDown(kFireFinger)) {
        if (t >= kGrabAt + kDragFor) return;
        if (auto note = hands.ObjectPoint("Money")) {
            hands.Down(kFireFinger, *note);
            dragFrom_ = *note;
        }
        return;
    }
    const float f = static_cast<float>(std::min(1.0, (t - kGrabAt) / kDragFor));
    hands.MoveTo(kFireFinger, dragFrom_ + (*gun - dragFrom_) * f);
}

void Bot::Pick(const Sight& sight, Fingers& hands) {
    if (!panelSeen_) {
        panelSeen_ = sight.realtime;
        // The thumb leaves the fire button (or the note it was loading: that cycle starts again
        // after the choice) to tap a row.
        hands.Up(kFireFinger);
        noteCycle_ = -1e9;
        return;
    }
    if (sight.realtime - *panelSeen_ < kPickAfter) return;
    const int row = ChooseRow(*sight.levelUp);
    if (row < 0) return;
    if (auto point = hands.ControlCentre("LevelUpItem" + std::to_string(row))) hands.Tap(kRowFinger, *point);
    panelSeen_ = sight.realtime - kPickAfter + kPickAgainEvery;
}

int Bot::ChooseRow(const std::vector<OfferRow>& rows) const {
    if (rows.empty()) return -1;
    if (kind_ == BotKind::toprow) return 0;
    for (const char* words : kPreferred)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].available && rows[i].desc.find(words) != std::string::npos)
                return static_cast<int>(i);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].available) return static_cast<int>(i);
    return -1;
}

}  // namespace splurge::balance
