#include "game/services/ADManagerBase.h"

#include "game/flow/GameManager.h"

namespace splurge {

void ADManagerBase::PlayVideoAd(VideoAdCallBack callBack, const std::string&) {
    if (!GameManager::instance) return;
    GameManager::instance->Invoke({0, true}, [callBack]() mutable {
        if (callBack.HasHandlers()) callBack.Raise(true);
    });
}

}  // namespace splurge
