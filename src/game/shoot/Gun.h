#pragma once

#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace splurge {

class ShootRun;

// What the scene gives the gun, which copies (Instantiate) take whole.
struct GunSceneData {
    engine::Handle<engine::Transform>
        bulletShowObj;  // ammunition bar; its first child: a loading note's pose
    engine::Handle<engine::Text> bulletCountText;
    engine::Handle<engine::Animator> anim;  // state "GunShoot"

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"bulletShowObj", &GunSceneData::bulletShowObj},
                          engine::Member{"bulletCountText", &GunSceneData::bulletCountText},
                          engine::Member{"anim", &GunSceneData::anim}};
    }
};

// The gun on the desk's far edge, on its pivot: turned about the vertical axis within maxAngle,
// recoiling at each shot, and showing the run's ammunition: the count over the capacity and a bar
// as tall as the bullets loaded.
class Gun final : public engine::ComponentT<Gun>, public GunSceneData {
public:
    using Definition = GunSceneData;
    float maxAngle = 75;  // degrees to either side

    // Turns the gun by `degrees` from its yaw now, within maxAngle, also across the 180° wrap.
    void Aim(float degrees);
    void Recoil();
    // Follows the run's ammunition: "count/capacity" (plain numbers) and the bar, shown only with
    // bullets loaded, of local scale (8, count × 8 ÷ 20, 8).
    void ShowAmmunition(const ShootRun& run);
};

}  // namespace splurge
