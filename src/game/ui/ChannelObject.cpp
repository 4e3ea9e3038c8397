#include "game/ui/ChannelObject.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/util/Expand.h"

namespace splurge {

void ChannelObject::Start() {
    gameObject().SetActive(false);
    if (GameManager::instance && Expand::Contains(channelName, GameManager::instance->channel.channelId))
        gameObject().SetActive(true);
}

}  // namespace splurge
