/*
 * Tests one channel record, the component's own or else the context's, against independent hiding
 * rules. They are joined by "or", so being on the show list does not save an object that another
 * rule hides.
 */
#include "game/ui/HideOrActiveByPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/context/GameContext.h"
#include "game/util/Expand.h"

namespace splurge {

void HideOrActiveByPlatform::Refresh() {
    if (ShouldHide(channel ? *channel : context_->channel)) gameObject().SetActive(false);
}

bool HideOrActiveByPlatform::ShouldHide(const ChannelConfig& config) const {
    const std::string& id = config.channelId;
    // An empty list switches its rule off. With showPlatformIDs {"a"}, channel "b" is hidden.
    return (!hiddenPlatformIDs.empty() && Expand::Contains(hiddenPlatformIDs, id)) ||
           (!showPlatformIDs.empty() && !Expand::Contains(showPlatformIDs, id)) ||
           (hideWhenNeedLogin && !config.needLogin) ||
           Expand::Contains(deviceTypes, engine::Application::Current().platform()) ||
           (notP2wHide && config.payType == ChannelConfig::PayType::Subscription) ||
           (unchinaHide && !config.isChinaChannel);
}

}  // namespace splurge
