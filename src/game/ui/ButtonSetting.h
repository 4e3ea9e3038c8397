#pragma once

#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioObject.h"

namespace splurge {

class GameContext;
class UIPanelBase;

// Gives a button its click sound; OnClick is wired to the button's clicks in the template.
class ButtonSetting final : public engine::ComponentT<ButtonSetting> {
public:
    enum class ButtonAudioType { common = 0, close = 1, custom = 2 };

    explicit ButtonSetting(GameContext& context) : context_(&context) {}

    ButtonAudioType buttonAudioType = ButtonAudioType::common;
    engine::Handle<engine::Button> button;
    bool shake = true;                  // kept with the button's settings; nothing depends on it
    engine::Handle<engine::Text> text;  // the label
    AudioObject customAudio;            // the sound of the custom type

    // A per-show set-up hook that panels call on their buttons; these buttons need none.
    void InitSetting() {}
    // common and close play the shared click sound, custom plays customAudio.
    void OnClick();
    // The nearest panel among the button's object and its parents, found before the first frame.
    UIPanelBase* PanelParent() const;

    void Awake() override;
    void Start() override;

private:
    GameContext* context_;
    engine::Handle<UIPanelBase> panelParent;

public:
    using Definition = ButtonSetting;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"buttonAudioType", &ButtonSetting::buttonAudioType},
                          engine::Member{"button", &ButtonSetting::button},
                          engine::Member{"shake", &ButtonSetting::shake},
                          engine::Member{"text", &ButtonSetting::text},
                          engine::Member{"customAudio", &ButtonSetting::customAudio},
                          engine::Member{"panelParent", &ButtonSetting::panelParent}};
    }
};

}  // namespace splurge
