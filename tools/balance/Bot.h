#pragma once

#include <optional>

#include "balance/BotKind.h"
#include "balance/Fingers.h"
#include "balance/Sight.h"

namespace splurge::balance {

// A player of the shooter: each frame it looks at what the screen shows and moves its hands.
// Finger 1 aims on the touchpad, finger 2 holds the fire button (and, for the phone player, taps
// the money button and drags notes to the gun), finger 3 taps the level-up rows.
class Bot {
public:
    static constexpr float kTurnRate = 200;        // degrees a second of the aiming bots
    static constexpr float kOnTarget = 3;          // degrees: close enough to fire
    static constexpr float kSweepHalf = 25;        // the sweeper's turn to either side
    static constexpr float kSweepRate = 50;        // and its speed, degrees a second
    static constexpr double kKeyLoadEvery = 0.25;  // a note by the keys: A throws it, Space loads it
    static constexpr double kPhoneNoteEvery = 1.2;
    static constexpr double kPickAfter = 1.2;  // seconds a player looks at the level-up rows

    Bot(BotKind kind, double frameTime) : kind_(kind), frameTime_(frameTime) {}

    void Act(const Sight& sight, Fingers& hands);

private:
    void Aim(const Sight& sight, Fingers& hands);
    void Trigger(Fingers& hands, bool want);
    void LoadByKeys(const Sight& sight, Fingers& hands);
    void LoadByFinger(const Sight& sight, Fingers& hands);
    void Pick(const Sight& sight, Fingers& hands);
    int ChooseRow(const std::vector<OfferRow>& rows) const;
    std::optional<float> Target(const Sight& sight) const;

    BotKind kind_;
    double frameTime_;
    float degreesPerPixel_ = 0.2f;  // learnt from the gun's answer to the aiming finger
    float lastPush_ = 0;            // pixels the aiming finger moved in the last frame
    float lastAngle_ = 0;
    float sweepTo_ = kSweepHalf;
    double lastKeyLoad_ = -1e9;
    bool spacePending_ = false;
    bool reloading_ = false;  // the phone player's fire finger is loading notes
    double noteCycle_ = -1e9;
    engine::Vector2 dragFrom_;
    std::optional<double> panelSeen_;
};

}  // namespace splurge::balance
