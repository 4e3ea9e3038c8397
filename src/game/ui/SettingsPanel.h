#pragma once

#include <tuple>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/context/SettingData.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

// The settings panel: the two volumes (heard at once), the language (every text follows at once)
// and the switches for vibration, camera shake, the frame-time read-out and fullscreen. Every change
// goes into the game manager's settings record, which is applied at once and saved through the
// save manager (a volume when its slider is let go).
class SettingsPanel final : public engine::ComponentT<SettingsPanel, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    engine::Handle<engine::Slider> sound;
    engine::Handle<engine::Slider> music;
    engine::Handle<engine::Text> languageText;
    engine::Handle<engine::Text> vibrationText;
    engine::Handle<engine::Text> cameraShakeText;
    engine::Handle<engine::Text> fpsText;
    engine::Handle<engine::Text> fullscreenText;

    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    void Close() override;
    void RegisterEvent() override;
    void RemoveEvent() override;

    void OnSoundChanged(float value);
    void OnMusicChanged(float value);
    // A slider let go: the volumes are saved.
    void SaveVolumes(float);
    void ToggleLanguage();
    void ToggleVibration();
    void ToggleCameraShake();
    void ToggleFps();
    void ToggleFullscreen();

private:
    // The controls show the record.
    void Refresh();
    std::string OnOff(bool on) const;
    void Toggle(bool SettingData::*setting);
    // Applies the record and saves it.
    void Commit();

public:
    using Definition = SettingsPanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"sound", &SettingsPanel::sound},
                          engine::Member{"music", &SettingsPanel::music},
                          engine::Member{"languageText", &SettingsPanel::languageText},
                          engine::Member{"vibrationText", &SettingsPanel::vibrationText},
                          engine::Member{"cameraShakeText", &SettingsPanel::cameraShakeText},
                          engine::Member{"fpsText", &SettingsPanel::fpsText},
                          engine::Member{"fullscreenText", &SettingsPanel::fullscreenText}};
    }
};

}  // namespace splurge
