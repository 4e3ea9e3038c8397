/*
 * Lends arrays from stacks keyed by length and hands out shared waits keyed by duration. An array
 * belongs to the caller from Get until it is moved back through Recycle, while waits stay owned by
 * their maps and are only lent by reference.
 */
#include "game/pool/PoolManagerForClassList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace splurge {
namespace {

template <class Array>
Array TakeArray(std::unordered_map<std::size_t, std::vector<Array>>& dict, std::size_t length) {
    // A request for 8 tries the stacks of 8, 16, 24 and 32, so the array may be longer than asked;
    // one of 40 is left alone.
    for (std::size_t factor = 1; factor <= 4; ++factor) {
        auto it = dict.find(length * factor);
        if (it == dict.end() || it->second.empty()) continue;
        Array array = std::move(it->second.back());
        it->second.pop_back();
        return array;
    }
    return std::make_unique<typename Array::element_type>(length);
}

// Entries are cleared so that a pooled array keeps no pointer into the scene across frames.
template <class Array>
void StoreArray(std::unordered_map<std::size_t, std::vector<Array>>& dict, Array array) {
    if (!array) {
        engine::Log::Error("null pointer");
        return;
    }
    std::fill(array->begin(), array->end(), typename Array::element_type::value_type{});
    // Filed under its real size, not the size requested: an array of 16 lent for a request of 8
    // returns to the stack of 16.
    const std::size_t length = array->size();
    dict[length].push_back(std::move(array));
}

const engine::WaitForSeconds& SharedWait(std::unordered_map<float, engine::WaitForSeconds>& dict,
                                         float duration, bool realtime) {
    // The key is the exact float value. References stay valid as the map grows, since an
    // unordered_map does not move its elements when it rehashes.
    auto it = dict.find(duration);
    if (it == dict.end()) it = dict.emplace(duration, engine::WaitForSeconds{duration, realtime}).first;
    return it->second;
}

}  // namespace

// Arrays on loan are unaffected and can still be recycled afterwards. The waits are kept, so
// references already handed out stay usable.
void PoolManagerForClassList::Init() {
    raycastHitDict.clear();
    colliderDict.clear();
}

PoolManagerForClassList::RaycastHitArray PoolManagerForClassList::Get_RaycastHit(std::size_t length) {
    return TakeArray(raycastHitDict, length);
}

void PoolManagerForClassList::Recycle_RaycastHit(RaycastHitArray array) {
    StoreArray(raycastHitDict, std::move(array));
}

PoolManagerForClassList::ColliderArray PoolManagerForClassList::Get_Collider(std::size_t length) {
    return TakeArray(colliderDict, length);
}

void PoolManagerForClassList::Recycle_Collider(ColliderArray array) {
    StoreArray(colliderDict, std::move(array));
}

const engine::WaitForSeconds& PoolManagerForClassList::GetWaitForSeconds(float duration) {
    return SharedWait(waitForSecondsDic, duration, false);
}

const engine::WaitForSeconds& PoolManagerForClassList::GetWaitForSecondsRealtime(float duration) {
    return SharedWait(waitForSecondsRealtimeDic, duration, true);
}

}  // namespace splurge
