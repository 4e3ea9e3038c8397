#include "game/ui/SettingsPanel.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "game/flow/GameManager.h"
#include "game/lang/MutilangManager.h"

namespace splurge {
namespace {

SettingData* Settings() {
    return GameManager::instance ? &GameManager::instance->settingData : nullptr;
}

// A slider's position as the stored volume: whole hundredths, so the record reads 0.2, not
// 0.20000000298023224.
double Volume(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

std::string OnOff(bool on) {
    return MutilangManager::GetMuti(on ? "开" : "关");
}

}  // namespace

void SettingsPanel::Show(bool isFirstOpen, const std::vector<std::any>& args) {
    UIPanelBase::Show(isFirstOpen, args);
    SetTop();
    Refresh();
    ShowTween(ShowTweenType::CenterScale);
}

void SettingsPanel::Close() {
    CloseTween(ShowTweenType::CenterScale, true);
}

void SettingsPanel::RegisterEvent() {
    UIPanelBase::RegisterEvent();
    MutilangManager::OnLanguageChange.Add([this] { Refresh(); }, this);
}

void SettingsPanel::RemoveEvent() {
    UIPanelBase::RemoveEvent();
    MutilangManager::OnLanguageChange.RemoveOwner(this);
}

void SettingsPanel::Refresh() {
    const SettingData* s = Settings();
    if (!s) return;
    if (sound) sound->SetValueWithoutNotify(static_cast<float>(s->soundVolume));
    if (music) music->SetValueWithoutNotify(static_cast<float>(s->musicVolume));
    if (languageText) languageText->SetText(MutilangManager::GetMuti("当前语言"));
    if (vibrationText) vibrationText->SetText(OnOff(s->vibration));
    if (cameraShakeText) cameraShakeText->SetText(OnOff(s->cameraShake));
    if (fpsText) fpsText->SetText(OnOff(s->showFrameTime));
    if (fullscreenText) fullscreenText->SetText(OnOff(s->fullscreen));
}

void SettingsPanel::Commit() {
    if (SettingData* s = Settings()) s->ApplySetting(true);
    Refresh();
}

void SettingsPanel::OnSoundChanged(float value) {
    if (SettingData* s = Settings()) {
        s->soundVolume = Volume(value);
        s->ApplySetting(false);
    }
}

void SettingsPanel::OnMusicChanged(float value) {
    if (SettingData* s = Settings()) {
        s->musicVolume = Volume(value);
        s->ApplySetting(false);
    }
}

void SettingsPanel::SaveVolumes(float) {
    Commit();
}

void SettingsPanel::ToggleLanguage() {
    if (!GameManager::instance) return;
    GameManager::instance->SetLanguage(MutilangManager::LanguageId() == "cn" ? "en" : "cn");
}

void SettingsPanel::ToggleVibration() {
    if (SettingData* s = Settings()) s->vibration = !s->vibration;
    Commit();
}

void SettingsPanel::ToggleCameraShake() {
    if (SettingData* s = Settings()) s->cameraShake = !s->cameraShake;
    Commit();
}

void SettingsPanel::ToggleFps() {
    if (SettingData* s = Settings()) s->showFrameTime = !s->showFrameTime;
    Commit();
}

void SettingsPanel::ToggleFullscreen() {
    if (SettingData* s = Settings()) s->fullscreen = !s->fullscreen;
    Commit();
}

void SettingsPanel::OnCloned(const engine::CloneMap& map) {
    UIPanelBase::OnCloned(map);
    map.Remap(sound);
    map.Remap(music);
    map.Remap(languageText);
    map.Remap(vibrationText);
    map.Remap(cameraShakeText);
    map.Remap(fpsText);
    map.Remap(fullscreenText);
}

}  // namespace splurge
