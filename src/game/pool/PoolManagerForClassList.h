#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Continuations.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
}

namespace splurge {

// Reusable result arrays for physics queries, pooled by length, and one shared wait object per
// duration, so that queries and timed continuations allocate nothing per frame.
class PoolManagerForClassList {
public:
    using RaycastHitArray = std::unique_ptr<std::vector<engine::RaycastHit>>;
    using ColliderArray = std::unique_ptr<std::vector<engine::Collider*>>;

    std::unordered_map<std::size_t, std::vector<RaycastHitArray>> raycastHitDict;
    std::unordered_map<std::size_t, std::vector<ColliderArray>> colliderDict;
    std::unordered_map<float, engine::WaitForSeconds> waitForSecondsDic;
    std::unordered_map<float, engine::WaitForSeconds> waitForSecondsRealtimeDic;

    // Empties the array pools.
    void Init();

    // An array of `length` or of 2, 3 or 4 times that (the first such stack that has one), else a
    // new array of exactly `length`.
    RaycastHitArray Get_RaycastHit(std::size_t length);
    // Back onto the stack of the array's own length; its entries are cleared.
    void Recycle_RaycastHit(RaycastHitArray array);
    ColliderArray Get_Collider(std::size_t length);
    void Recycle_Collider(ColliderArray array);

    // The one wait of exactly `duration` seconds of game time (or real time), made on first use.
    const engine::WaitForSeconds& GetWaitForSeconds(float duration);
    const engine::WaitForSeconds& GetWaitForSecondsRealtime(float duration);
};

}  // namespace splurge
