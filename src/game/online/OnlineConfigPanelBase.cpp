/*
 * Closes a panel in two steps, first taking its entry off the manager's stack by address, then
 * destroying its object.
 */
#include "game/online/OnlineConfigPanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"

namespace splurge::OnlineConfigMng {

void OnlineConfigPanelBase::Close() {
    if (root && root->uiManager) root->uiManager->Remove(*this);
    gameObject().scene().Destroy(gameObject());
}

}  // namespace splurge::OnlineConfigMng
