#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct AnimationClip;
class GameObject;
class Transform;

// A clip's tracks resolved to the transforms they pose below one root, so that posing a frame
// searches nothing by name. It remembers the children version of every object searched on the way;
// once one of them gains, loses, reorders or renames a child the binding is stale and is bound anew.
// A pose that is the one it wrote last, on a transform nothing else has changed since, is not
// written again: a clip that has ended, or a track that holds still, costs its transform nothing.
class ClipBinding {
public:
    void Bind(const AnimationClip& clip, Transform& root);
    // Bound and nothing searched has changed since.
    bool Fresh() const;
    void Clear();
    // Poses the bound transforms at `time` seconds; tracks whose path named no object are skipped.
    void Apply(const AnimationClip& clip, float time);

private:
    struct Target {
        Transform* transform = nullptr;
        // What this binding wrote last and the transform's version right after; none at first.
        bool written = false;
        uint32_t version = 0;
        Vector3 position, rotation, scale;
    };

    std::vector<Target> targets_;  // one per track of the bound clip
    // Parents before their children, so that a stale entry is seen before its children are read.
    std::vector<std::pair<const GameObject*, uint32_t>> searched_;
};

}  // namespace engine
