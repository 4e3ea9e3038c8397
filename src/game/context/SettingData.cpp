/*
 * Describes the settings record to the field-table code, pairing a text name with a member of
 * SettingData. The table is built on the first call and every later call returns a reference to
 * that same object, so callers may keep the reference. The game manager relies on this type when
 * it loads and saves the settings.
 */
#include "game/context/SettingData.h"

namespace splurge {

const engine::FieldTable& SettingData::Fields() {
    // The names are plain strings, so renaming a member does not rename its entry.
    // OnRefreshSettingEvent is entered by name with no member bound, because it holds callbacks
    // rather than a value.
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

}  // namespace splurge
