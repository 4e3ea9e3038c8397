#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/math/Vector.h"

namespace splurge::balance {

// One row of the open level-up panel: the offer as the row names it ("子弹伤害+1") and whether it can
// be taken (a grey row cannot).
struct OfferRow {
    std::string desc;
    bool available = false;
};

// What a player sees of the game in one frame, read from the runner's dump: the controls on
// screen, the gun and the enemies on the field (ground places as x and z), the ammunition display,
// the level-up rows and the game-over panel. The measures at the end are the run's record and are
// never used to decide anything.
struct Sight {
    std::vector<std::string> controls;
    bool playing = false;  // the shooter's field is up
    float gunAngle = 0;    // degrees, positive to the right
    engine::Vector2 gunPlace;
    std::vector<engine::Vector2> enemies;
    float bullets = 0;  // the display's "loaded/capacity"
    float capacity = 0;
    std::optional<std::vector<OfferRow>> levelUp;  // while the panel is open
    bool gameOver = false;
    double realtime = 0;

    double survived = 0;  // the score: seconds survived
    int level = 1;
    int kills = 0;
    int alive = 0;  // enemies on the field, dying ones included

    bool HasControl(const std::string& name) const;
    // The enemy nearest the death line (the smallest depth), if any.
    std::optional<engine::Vector2> NearestToLine() const;
};

Sight ReadSight(const engine::JsonObject& dump);

}  // namespace splurge::balance
