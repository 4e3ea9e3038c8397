#pragma once

#include <string>

#include "engine/json/FieldTable.h"
#include "game/util/Callbacks.h"

namespace splurge {

// The player's settings, stored as file "GameSetting", key "Data". The game reads the two volumes,
// the language and the settings panel's switches; the other fields travel with the stored record.
// The switches are stored after the original members, so an older record loads with their defaults.
class SettingData {
public:
    double soundVolume = 0.5;
    double musicVolume = 0.5;
    std::string language = "cn";
    int32_t resolution = 2;
    int32_t targetFps = 60;
    bool openScreenEffect = true;
    bool shake = false;
    double inputTransparent = static_cast<double>(0.8f);
    double inputSize = 0.5;
    double inputPosition = 0.5;
    bool alreadySetLanguage = false;
    VoidNullFunction OnRefreshSettingEvent;
    bool vibration = false;      // button presses vibrate
    bool cameraShake = true;     // the camera shakes at a blast; off for reduced motion
    bool showFrameTime = false;  // the frame-time read-out
    bool fullscreen = false;     // the window fills the screen

    static const engine::FieldTable& Fields();
};

}  // namespace splurge
