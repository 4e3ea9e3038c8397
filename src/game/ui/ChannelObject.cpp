/*
 * Switches its object off, then on again only when the context's current channel id is found among
 * the listed ids.
 */
#include "game/ui/ChannelObject.h"

#include "engine/core/GameObject.h"
#include "game/context/GameContext.h"
#include "game/util/Expand.h"

namespace splurge {

void ChannelObject::Start() {
    gameObject().SetActive(false);
    if (Expand::Contains(channelName, context_->channel.channelId)) gameObject().SetActive(true);
}

}  // namespace splurge
