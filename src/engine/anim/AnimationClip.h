#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct Keyframe {
    float time = 0;  // seconds from the start of the clip
    Vector3 value;
};

// Keyframes of one transform below the animated object, interpolated linearly. An empty key list
// leaves that property alone.
struct TransformTrack {
    std::string path;                // "" = the animated object itself, "Arm/Hand" = a descendant
    std::vector<Keyframe> position;  // local position
    std::vector<Keyframe> rotation;  // local Euler angles in degrees
    std::vector<Keyframe> scale;     // local scale
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<TransformTrack> tracks;  // posed through a ClipBinding
};

// Value of the keys at `time`: held constant before the first and after the last key. The keys are
// sorted by time.
Vector3 SampleKeys(const std::vector<Keyframe>& keys, float time);

}  // namespace engine
