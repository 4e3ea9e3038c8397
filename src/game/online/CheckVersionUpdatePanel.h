#pragma once

#include <cstddef>
#include <string>
#include <tuple>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/online/OnlineConfigPanelBase.h"

namespace splurge::OnlineConfigMng {

// The update prompt: the change notes and an update button; an optional update also offers a
// don't-update button, a compulsory one cannot be dismissed.
class CheckVersionUpdatePanel final
    : public engine::ComponentT<CheckVersionUpdatePanel, OnlineConfigPanelBase> {
public:
    engine::Handle<engine::Button> btn_Update;
    engine::Handle<engine::Button> btn_DontUpdate;
    engine::Handle<engine::Text> txt_UpdateText;

    // The panel lays out at most this many characters of the notes, ending a longer text in "…":
    // far more than its box shows, and few enough that drawing it costs a frame little.
    static constexpr std::size_t kMaxShownCharacters = 2000;

    // A compulsory update hides the don't-update button.
    void SetParams(bool mustUpdate, const std::string& allUpdateTexts);
    // Closes an optional panel, then opens this platform's update address.
    void OnClickUpdate();
    void OnClickDontUpdate() { Close(); }

private:
    bool mustUpdate = false;

public:
    using Definition = CheckVersionUpdatePanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"btn_Update", &CheckVersionUpdatePanel::btn_Update},
                          engine::Member{"btn_DontUpdate", &CheckVersionUpdatePanel::btn_DontUpdate},
                          engine::Member{"txt_UpdateText", &CheckVersionUpdatePanel::txt_UpdateText}};
    }
};

}  // namespace splurge::OnlineConfigMng
