/*
 * Resolves each track's path to a transform once and then poses those transforms frame after
 * frame. Bind fills targets_ in track order, so Apply pairs the two by index and must be given the
 * clip that was bound. Fresh has to be asked before Apply, because the targets are raw pointers
 * that may be gone once the hierarchy has changed.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace engine {

void ClipBinding::Bind(const AnimationClip& clip, Transform& root) {
    Clear();
    auto search = [this](Transform& parent, const std::string& name) {
        const GameObject& g = parent.gameObject();
        if (std::none_of(searched_.begin(), searched_.end(), [&](const auto& s) { return s.first == &g; }))
            searched_.emplace_back(&g, g.childrenVersion());
        return parent.Find(name);
    };
    targets_.reserve(clip.tracks.size());
    for (const TransformTrack& track : clip.tracks) {
        Transform* t = &root;
        // "Arm/Hand" searches the root for "Arm" and the result for "Hand". An empty path skips
        // the loop and keeps the root; a failed search ends it with null.
        for (std::size_t start = 0; t && start < track.path.size();) {
            std::size_t end = track.path.find('/', start);
            if (end == std::string::npos) end = track.path.size();
            t = search(*t, track.path.substr(start, end - start));
            start = end + 1;
        }
        Target target;
        target.transform = t;
        // Added even when null, to keep the indices in step with the tracks.
        targets_.push_back(target);
    }
    // Without any path to search the list would stay empty, and Fresh would report the binding as
    // unbound every frame.
    if (searched_.empty()) searched_.emplace_back(&root.gameObject(), root.gameObject().childrenVersion());
}

bool ClipBinding::Fresh() const {
    if (searched_.empty()) return false;
    for (const auto& [object, version] : searched_)
        if (object->childrenVersion() != version) return false;
    return true;
}

void ClipBinding::Clear() {
    targets_.clear();
    searched_.clear();
}

void ClipBinding::Apply(const AnimationClip& clip, float time) {
    for (std::size_t i = 0; i < targets_.size() && i < clip.tracks.size(); ++i) {
        Target& target = targets_[i];
        if (!target.transform) continue;
        Transform& t = *target.transform;
        const TransformTrack& track = clip.tracks[i];
        bool same = target.written && t.version() == target.version;
        // Stores each sample even after a mismatch, since one changed property causes all the
        // keyed ones to be written.
        auto sample = [&](const std::vector<Keyframe>& keys, Vector3& last) {
            if (keys.empty()) return false;
            const Vector3 v = SampleKeys(keys, time);
            same = same && v == last;
            last = v;
            return true;
        };
        const bool position = sample(track.position, target.position);
        const bool rotation = sample(track.rotation, target.rotation);
        const bool scale = sample(track.scale, target.scale);
        if (same) continue;
        if (position) t.SetLocalPosition(target.position);
        if (rotation) t.SetLocalRotation(Quaternion::Euler(target.rotation));
        if (scale) t.SetLocalScale(target.scale);
        target.written = true;
        // Read after the setters, so that this binding's own writes do not look like an outside
        // change.
        target.version = t.version();
    }
}

}  // namespace engine
