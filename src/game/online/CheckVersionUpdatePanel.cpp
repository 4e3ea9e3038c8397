/*
 * Fills the update prompt and sends the player to this platform's update address. SetParams must
 * run first, because OnClickUpdate reads the flag it stores to decide whether the panel closes
 * before the address is looked up.
 */
#include "game/online/CheckVersionUpdatePanel.h"

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "game/online/CheckVersionUpdate.h"
#include "game/online/OnlineConfigManager.h"

namespace splurge::OnlineConfigMng {

void CheckVersionUpdatePanel::SetParams(bool mustUpdate, const std::string& allUpdateTexts) {
    this->mustUpdate = mustUpdate;
    if (mustUpdate && btn_DontUpdate) btn_DontUpdate->gameObject().SetActive(false);
    if (!txt_UpdateText) return;
    // The result is a prefix of the text, so a smaller byte size means something was cut, and only
    // then is the ellipsis added.
    const std::string_view shown = engine::Utf8::Prefix(allUpdateTexts, kMaxShownCharacters);
    txt_UpdateText->SetText(shown.size() < allUpdateTexts.size() ? std::string(shown) + "…" : allUpdateTexts);
}

void CheckVersionUpdatePanel::OnClickUpdate() {
    // root is still read after Close(), so closing must leave this component alive until the
    // method returns.
    if (!mustUpdate) Close();
    if (!root || !root->checkVer) return;
    const std::string* address =
        root->checkVer->OnlineVersionInfos().updatePathDict.Find(root->LocalPlatformId());
    if (!address) {
        engine::Log::Error("version check: no entry \"更新路径." + root->LocalPlatformId() +
                           "\" for this platform");
        return;
    }
    // The opener refuses (and logs) anything but an http or https address.
    engine::Application::Current().OpenURL(*address);
}

}  // namespace splurge::OnlineConfigMng
