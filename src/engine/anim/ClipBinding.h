#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

struct AnimationClip;
class GameObject;
class Transform;

// A clip's tracks resolved to the transforms they pose below one root, so that posing a frame
// searches nothing by name. It remembers the children version of every object searched on the way;
// once one of them gains, loses, reorders or renames a child the binding is stale and is bound anew.
class ClipBinding {
public:
    void Bind(const AnimationClip& clip, Transform& root);
    // Bound and nothing searched has changed since.
    bool Fresh() const;
    void Clear();
    // Poses the bound transforms at `time` seconds; tracks whose path named no object are skipped.
    void Apply(const AnimationClip& clip, float time) const;

private:
    std::vector<Transform*> targets_;  // one per track of the bound clip
    // Parents before their children, so that a stale entry is seen before its children are read.
    std::vector<std::pair<const GameObject*, uint32_t>> searched_;
};

}  // namespace engine
