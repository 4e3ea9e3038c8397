/*
 * Keeps the panel's controls and the context's settings record in step. Switches change the record
 * and go through Commit, which applies, saves and redraws; sliders apply while moving and reach
 * Commit through SaveVolumes. A language change comes back through OnLanguageChange, registered in
 * RegisterEvent and dropped in RemoveEvent.
 */
#include "game/ui/SettingsPanel.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"

namespace splurge {
namespace {

// A slider's position as the stored volume: whole hundredths, so the record reads 0.2, not
// 0.20000000298023224.
double Volume(float value) {
    // Widening first matters: 0.2f times 100 is about 20.0000003, which rounds to 20 and gives
    // 0.2.
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

std::string SettingsPanel::OnOff(bool on) const {
    return context().lang->GetMuti(on ? "开" : "关");
}

void SettingsPanel::Show(bool isFirstOpen, const std::vector<std::any>& args) {
    UIPanelBase::Show(isFirstOpen, args);
    SetTop();
    // Filled before the animation starts, so the panel never scales in with old values.
    Refresh();
    ShowTween(ShowTweenType::CenterScale);
}

void SettingsPanel::Close() {
    CloseTween(ShowTweenType::CenterScale, true);
}

void SettingsPanel::RegisterEvent() {
    UIPanelBase::RegisterEvent();
    context().lang->OnLanguageChange.Add([this] { Refresh(); }, this);
}

void SettingsPanel::RemoveEvent() {
    UIPanelBase::RemoveEvent();
    // Removes by owner, which is why Add is given this as well as the lambda.
    context().lang->OnLanguageChange.RemoveOwner(this);
}

void SettingsPanel::Refresh() {
    const SettingData& s = context().settingData;
    // Set without notifying, so that a refresh does not come back as a change made by the player.
    if (sound) sound->SetValueWithoutNotify(static_cast<float>(s.soundVolume));
    if (music) music->SetValueWithoutNotify(static_cast<float>(s.musicVolume));
    if (languageText) languageText->SetText(context().lang->GetMuti("当前语言"));
    if (vibrationText) vibrationText->SetText(OnOff(s.vibration));
    if (cameraShakeText) cameraShakeText->SetText(OnOff(s.cameraShake));
    if (fpsText) fpsText->SetText(OnOff(s.showFrameTime));
    if (fullscreenText) fullscreenText->SetText(OnOff(s.fullscreen));
}

void SettingsPanel::Commit() {
    context().ApplySetting(true);
    Refresh();
}

void SettingsPanel::OnSoundChanged(float value) {
    context().settingData.soundVolume = Volume(value);
    // Applied but not saved, since this runs repeatedly during a drag.
    context().ApplySetting(false);
}

void SettingsPanel::OnMusicChanged(float value) {
    context().settingData.musicVolume = Volume(value);
    context().ApplySetting(false);
}

// The value is ignored because the change handlers have already put it in the record.
void SettingsPanel::SaveVolumes(float) {
    Commit();
}

void SettingsPanel::ToggleLanguage() {
    MutilangManager& lang = *context().lang;
    // Any language other than "cn" switches to "cn".
    lang.SetLanguage(lang.LanguageId() == "cn" ? "en" : "cn");
}

void SettingsPanel::Toggle(bool SettingData::*setting) {
    // A reference into the record itself, so Commit sees the flipped value.
    bool& on = context().settingData.*setting;
    on = !on;
    Commit();
}

void SettingsPanel::ToggleVibration() {
    Toggle(&SettingData::vibration);
}

void SettingsPanel::ToggleCameraShake() {
    Toggle(&SettingData::cameraShake);
}

void SettingsPanel::ToggleFps() {
    Toggle(&SettingData::showFrameTime);
}

void SettingsPanel::ToggleFullscreen() {
    Toggle(&SettingData::fullscreen);
}

}  // namespace splurge
