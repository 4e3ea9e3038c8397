#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

Transform* FindPath(Transform& root, const std::string& path) {
    Transform* t = &root;
    std::size_t start = 0;
    while (t && start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        t = t->Find(path.substr(start, end - start));
        start = end + 1;
    }
    return t;
}

}  // namespace

Vector3 SampleKeys(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return Vector3::Lerp(prev->value, next->value, f);
}

void AnimationClip::Apply(Transform& root, float time) const {
    for (const TransformTrack& track : tracks) {
        Transform* target = FindPath(root, track.path);
        if (!target) continue;
        if (!track.position.empty()) target->SetLocalPosition(SampleKeys(track.position, time));
        if (!track.rotation.empty())
            target->SetLocalRotation(Quaternion::Euler(SampleKeys(track.rotation, time)));
        if (!track.scale.empty()) target->SetLocalScale(SampleKeys(track.scale, time));
    }
}

}  // namespace engine
