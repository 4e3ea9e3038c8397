/*
 * Decides whether a sound may start by counting the playing members, and silences looping members
 * when the group is destroyed.
 */
#include "game/audio/AudioObjectGroup.h"

#include <algorithm>

namespace splurge {

bool AudioObjectGroup::CanPlay(AudioObject& audioObject) {
    if (maxPlayCount == 0) maxPlayCount = 1;
    if (mute) return false;
    // Has to come first: the count below dereferences every reference unchecked.
    std::erase_if(audioObjects, [](const AudioObjectRef& r) { return !r.get(); });
    if (std::find(audioObjects.begin(), audioObjects.end(), audioObject.ref()) == audioObjects.end())
        audioObjects.push_back(audioObject.ref());
    const auto playing = std::count_if(audioObjects.begin(), audioObjects.end(),
                                       [](const AudioObjectRef& r) { return r.get()->isPlaying; });
    // With a limit of 2, two playing members still let a third start; three do not.
    return playing <= maxPlayCount;
}

void AudioObjectGroup::OnDestroy() {
    const std::vector<AudioObjectRef> members = audioObjects;
    for (const AudioObjectRef& r : members) {
        AudioObject* a = r.get();
        if (a && a->isPlaying && a->loopType == AudioLoopType::Loop) a->Stop();
    }
}

}  // namespace splurge
