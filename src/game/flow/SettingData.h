#pragma once

#include <string>

#include "engine/json/FieldTable.h"
#include "game/util/Callbacks.h"

namespace splurge {

// The player's settings, stored as file "GameSetting", key "Data". The game reads the two volumes
// and the language; the other fields travel with the stored record.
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

    static const engine::FieldTable& Fields();

    // Optionally saves the record, then applies it: frame rate 60, volumes of playing sounds, and
    // the refresh event.
    void ApplySetting(bool save);
};

}  // namespace splurge
