/*
 * Plays a click sound chosen by the audio type and resolves its references in the lifecycle calls:
 * a missing button in Awake, the enclosing panel in Start. PanelParent therefore reflects the
 * object's place in the hierarchy only once Start has run.
 */
#include "game/ui/ButtonSetting.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/context/GameContext.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

void ButtonSetting::OnClick() {
    switch (buttonAudioType) {
        case ButtonAudioType::common:
        case ButtonAudioType::close:
            // Without a shared sound in the context the click stays silent.
            if (AudioObject* click = context_->buttonClickCommon) click->Play();
            break;
        case ButtonAudioType::custom:
            customAudio.Play();
            break;
    }
}

UIPanelBase* ButtonSetting::PanelParent() const {
    return panelParent.get();
}

void ButtonSetting::Awake() {
    // A setting made without a button takes the one on its own object.
    if (!button) button = gameObject().GetComponent<engine::Button>();
}

void ButtonSetting::Start() {
    panelParent = gameObject().GetComponentInParent<UIPanelBase>();
}

}  // namespace splurge
