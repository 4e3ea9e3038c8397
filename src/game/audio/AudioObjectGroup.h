#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/audio/AudioObject.h"

namespace splurge {

// The settings of an AudioObjectGroup, which copies take whole.
struct AudioObjectGroupSettings {
    int maxPlayCount = 1;
    bool mute = false;
    bool outScreenMute = false;
};

// Limits how many of its member sounds play at once. Sounds join the group the first time they ask
// to play through it.
class AudioObjectGroup final : public engine::ComponentT<AudioObjectGroup>, public AudioObjectGroupSettings {
public:
    std::vector<AudioObjectRef> audioObjects;

    AudioObjectGroup() = default;
    // Membership is run-time state: a copy keeps the settings and starts without members.
    AudioObjectGroup(const AudioObjectGroup& other) : ComponentT(other), AudioObjectGroupSettings(other) {}

    // Refused when muted; otherwise allowed while at most `maxPlayCount` members (0 counts as 1)
    // play, so one more than that may start.
    bool CanPlay(AudioObject& audioObject);
    // Stops the members that play looping.
    void OnDestroy() override;
};

}  // namespace splurge
