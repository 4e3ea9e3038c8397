/*
 * Names the settings' fields for storage and pushes their values out to the running game.
 * ApplySetting saves first when asked, then sets the engine, the vibration, the frame time display
 * and the audio. The refresh event comes last, so its handlers find all of these already updated.
 */
#include "game/flow/SettingData.h"

#include "engine/core/Application.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveManager.h"
#include "game/services/DeviceShake.h"

namespace splurge {

// The table is built on the first call and shared from then on. The quoted names tie the fields to
// their stored values, so a renamed one would no longer match earlier saves. The event has no
// value to store and is entered as null.
const engine::FieldTable& SettingData::Fields() {
    static const engine::FieldTable table = engine::FieldTable::For<SettingData>()
                                                .Add<&SettingData::soundVolume>("soundVolume")
                                                .Add<&SettingData::musicVolume>("musicVolume")
                                                .Add<&SettingData::language>("language")
                                                .Add<&SettingData::resolution>("resolution")
                                                .Add<&SettingData::targetFps>("targetFps")
                                                .Add<&SettingData::openScreenEffect>("openScreenEffect")
                                                .Add<&SettingData::shake>("shake")
                                                .Add<&SettingData::inputTransparent>("inputTransparent")
                                                .Add<&SettingData::inputSize>("inputSize")
                                                .Add<&SettingData::inputPosition>("inputPosition")
                                                .Add<&SettingData::alreadySetLanguage>("alreadySetLanguage")
                                                .AddNull("OnRefreshSettingEvent")
                                                .Add<&SettingData::vibration>("vibration")
                                                .Add<&SettingData::cameraShake>("cameraShake")
                                                .Add<&SettingData::showFrameTime>("showFrameTime")
                                                .Add<&SettingData::fullscreen>("fullscreen");
    return table;
}

void SettingData::ApplySetting(bool save) {
    if (save) SaveManager::SaveObject("GameSetting", "Data", *this);
    // The rate is fixed at 60, whatever targetFps holds.
    engine::Application::Current().SetTargetFrameRate(60);
    engine::Screen::Current().SetFullScreen(fullscreen);
    // The device's vibration follows the vibration field, not shake.
    DeviceShake::SetCanShake(vibration);
    // Settings can be applied while no game manager exists; the display and the volumes are then
    // skipped, but the rest still takes effect.
    if (GameManager::instance && GameManager::instance->fpsDisplay)
        GameManager::instance->fpsDisplay->SetActive(showFrameTime);
    if (GameManager::instance && GameManager::instance->audioManager)
        GameManager::instance->audioManager->RefreshVolume();
    if (OnRefreshSettingEvent.HasHandlers()) OnRefreshSettingEvent.Raise();
}

}  // namespace splurge
