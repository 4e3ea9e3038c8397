/*
 * Builds the settings dialog as a column of rows, each with a label on the left and a control on
 * the right, and connects the controls to SettingsPanel. VolumeSlider and ToggleRow each create
 * one row and return the part the panel keeps: the slider, or the text on the toggle's button. One
 * running y places the rows, so a row inserted above shifts those below it.
 */
#include "game/ui/panels/SettingsPanelTemplate.h"

#include "engine/ui/Slider.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/panels/MenuParts.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {
namespace {

using namespace menuparts;
using namespace uiparts;

constexpr float kRowStep = 100;
// Both columns are 440 wide: labels span x -470 to -30 and controls 40 to 480, within the edges of
// the 1040-wide dialog at ±520.
constexpr float kLabelX = -250, kControlX = 260;
constexpr engine::Vector2 kControlSize{440, 80};

void RowLabel(GameContext& context, engine::GameObject& dialog, const char* name, const char* key, float y) {
    engine::GameObject& label = Child(dialog, name);
    Centered(label, {kLabelX, y}, {440, 80});
    Translated(context, label, key, 42, engine::TextAnchor::MiddleLeft, kPaleText).SetBestFit(true, 24);
}

engine::Slider& VolumeSlider(GameContext& context, engine::GameObject& dialog, const char* name,
                             const char* key, float y) {
    RowLabel(context, dialog, (std::string(name) + "Label").c_str(), key, y);
    engine::GameObject& track = Child(dialog, name);
    // The track is only 24 high; the handle, at 72, gives the pointer a larger area to grab.
    Centered(track, {kControlX, y}, {kControlSize.x, 24});
    Fill(track, {0.3f, 0.32f, 0.38f}, true).SetCornerRadius(12);
    auto& slider = track.AddComponent<engine::Slider>();
    engine::GameObject& fill = Child(track, "Fill");
    slider.SetFillRect(&Stretch(fill));
    Fill(fill, kGreen).SetCornerRadius(12);
    engine::GameObject& handle = Child(track, "Handle");
    slider.SetHandleRect(&Centered(handle, {0, 0}, {44, 72}));
    Fill(handle, engine::Color::white(), true).SetCornerRadius(14);
    // Gives the slider a starting position without raising onValueChanged.
    slider.SetValueWithoutNotify(0.5f);
    return slider;
}

engine::Text& ToggleRow(GameContext& context, engine::GameObject& dialog, SettingsPanel& panel,
                        const char* name, const char* key, float y, void (SettingsPanel::*action)()) {
    RowLabel(context, dialog, (std::string(name) + "Label").c_str(), key, y);
    engine::Text* value = nullptr;
    // The null key leaves the button without a fixed text. AddButton passes its Text back through
    // the last argument, which must be set by the time it is dereferenced below.
    AddButton(context, dialog, name, nullptr, kBlue, {kControlX, y}, kControlSize, 44, &value)
        .onClick()
        .AddListener(panel, action);
    return *value;
}

}  // namespace

engine::GameObject& BuildSettingsPanel(engine::Scene& scene, GameContext& context) {
    engine::GameObject& root = scene.CreateTemplate("SettingsPanel");
    auto& panel = root.AddComponent<SettingsPanel>(context);
    engine::GameObject& dialog = ModalDialog(root, panel, {1040, 1000});
    engine::GameObject& heading = Child(dialog, "Heading");
    Centered(heading, {0, 420}, {960, 100});
    Translated(context, heading, "设置", 64, engine::TextAnchor::MiddleCenter, kGold);

    float y = 300;
    panel.sound = VolumeSlider(context, dialog, "SettingsSound", "音效音量", y);
    panel.sound->onValueChanged().AddListener(panel, &SettingsPanel::OnSoundChanged);
    // Volume changes are reported as the slider moves, but SaveVolumes is bound to the release, so
    // a drag does not save at each step.
    panel.sound->onRelease().AddListener(panel, &SettingsPanel::SaveVolumes);
    y -= kRowStep;
    panel.music = VolumeSlider(context, dialog, "SettingsMusic", "音乐音量", y);
    panel.music->onValueChanged().AddListener(panel, &SettingsPanel::OnMusicChanged);
    panel.music->onRelease().AddListener(panel, &SettingsPanel::SaveVolumes);
    const struct {
        const char* name;
        const char* key;
        void (SettingsPanel::*action)();
        engine::Handle<engine::Text> SettingsPanel::*text;
    } toggles[] = {
        {"SettingsLanguage", "语言", &SettingsPanel::ToggleLanguage, &SettingsPanel::languageText},
        {"SettingsVibration", "振动", &SettingsPanel::ToggleVibration, &SettingsPanel::vibrationText},
        {"SettingsCameraShake", "镜头晃动", &SettingsPanel::ToggleCameraShake,
         &SettingsPanel::cameraShakeText},
        {"SettingsFps", "帧时间显示", &SettingsPanel::ToggleFps, &SettingsPanel::fpsText},
        {"SettingsFullscreen", "全屏", &SettingsPanel::ToggleFullscreen, &SettingsPanel::fullscreenText}};
    for (const auto& t : toggles) {
        // Stepping first puts the first toggle one row below the music slider: y runs 100, 0,
        // -100, -200, -300. The last row ends at -340 and the close button starts at -360, so a
        // further row needs more room.
        y -= kRowStep;
        panel.*t.text = ToggleRow(context, dialog, panel, t.name, t.key, y, t.action);
    }
    engine::Button& close = AddButton(context, dialog, "SettingsClose", "关闭", kGrey, {0, -410}, {360, 100});
    close.onClick().AddListener(panel, &SettingsPanel::Close);
    close.SetCancel(true);
    return root;
}

}  // namespace splurge
