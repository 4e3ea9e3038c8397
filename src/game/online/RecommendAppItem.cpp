/*
 * Opens the item's address on a click, and does nothing while the address is empty.
 */
#include "game/online/RecommendAppItem.h"

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"

namespace splurge::OnlineConfigMng {

void RecommendAppItem::OnClickApp() {
    if (!appURL.empty()) engine::Application::Current().OpenURL(appURL);
}

}  // namespace splurge::OnlineConfigMng
