#pragma once

namespace splurge {

// The hit properties a bullet or an explosion hands to the enemy it hits; copied on hand-over.
struct BulletValue {
    float speed = 0;        // units per second
    float maxDistance = 0;  // distance after which a bullet expires
    float damage = 0;       // health taken per hit
    float beatBackDiatance = 0;
    int passCount = 0;  // further enemies a bullet may pass through after the first; counts down
};

}  // namespace splurge
