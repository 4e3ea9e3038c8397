#pragma once

#include <array>
#include <functional>
#include <string>
#include <tuple>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

// A message with up to six buttons chosen by the caller. Show hides every button; the caller then
// opens the ones it wants with OpenButton. Any opened button closes the panel, then runs the
// caller's action; the panel is destroyed when its closing animation ends.
class CommonConfirmPanel final : public engine::ComponentT<CommonConfirmPanel, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    enum class ButtonType {
        BlueButton1 = 0,
        BlueButton2 = 1,
        RedButton1 = 2,
        RedButton2 = 3,
        RightButton = 4,
        WrongButton = 5
    };

    engine::Handle<ButtonSetting> blueButton1;
    engine::Handle<ButtonSetting> blueButton2;
    engine::Handle<ButtonSetting> redButton1;  // its parent holds all six buttons, in navigation order
    engine::Handle<ButtonSetting> redButton2;
    engine::Handle<ButtonSetting> rightButton;  // a tick, no label
    engine::Handle<ButtonSetting> wrongButton;  // a cross, no label
    engine::Handle<engine::Text> text;

    // args: [0] the message.
    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    // Shows the button of `buttonType`, labels it (the tick and the cross have no label) and adds
    // `addListener` to its actions when given; null for a value outside the enum.
    ButtonSetting* OpenButton(ButtonType buttonType, const std::string& buttonText,
                              std::function<void()> addListener);
    void Close() override;

private:
    std::array<ButtonSetting*, 6> Buttons() const;
    // Chains the shown buttons left and right in their sibling order.
    void RefreshNavigation();

public:
    using Definition = CommonConfirmPanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"blueButton1", &CommonConfirmPanel::blueButton1},
                          engine::Member{"blueButton2", &CommonConfirmPanel::blueButton2},
                          engine::Member{"redButton1", &CommonConfirmPanel::redButton1},
                          engine::Member{"redButton2", &CommonConfirmPanel::redButton2},
                          engine::Member{"rightButton", &CommonConfirmPanel::rightButton},
                          engine::Member{"wrongButton", &CommonConfirmPanel::wrongButton},
                          engine::Member{"text", &CommonConfirmPanel::text}};
    }
};

}  // namespace splurge
