#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace splurge {

class GameContext;

// The template of "SettingsPanel": the sliders SettingsSound and SettingsMusic, the buttons
// SettingsLanguage, SettingsVibration, SettingsCameraShake, SettingsFps, SettingsFullscreen (each
// showing its value) and SettingsClose.
engine::GameObject& BuildSettingsPanel(engine::Scene& scene, GameContext& context);

}  // namespace splurge
