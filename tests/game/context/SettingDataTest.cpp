/*
 * Converts JSON text into the settings and statistics records and checks how absent or mistyped
 * members are treated. Absent members leave the record's defaults in place, while a member of the
 * wrong type makes the whole conversion fail. The settings are also written back to text, so that
 * records stored with fewer members keep their original bytes.
 */
#include <gtest/gtest.h>

#include "engine/json/FieldAccess.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "game/context/SettingData.h"
#include "game/context/StatisticsData.h"

namespace splurge {
namespace {

// A record stored before the settings panel existed: the original eleven members only.
const char* const kOldRecord =
    R"({"soundVolume":0.25,"musicVolume":0.0,"language":"en","resolution":2,"targetFps":30,)"
    R"("openScreenEffect":true,"shake":true,"inputTransparent":0.800000011920929,"inputSize":0.5,)"
    R"("inputPosition":0.5,"alreadySetLanguage":false,"OnRefreshSettingEvent":null})";

TEST(SettingData, AnOldRecordLoadsWithThePanelsSwitchesAtTheirDefaultsAndKeepsItsBytes) {
    auto json = engine::ParseJson(kOldRecord);
    ASSERT_TRUE(json) << json.error();
    SettingData s;
    ASSERT_TRUE(engine::FromJsonValue(*json, s));
    EXPECT_EQ(s.soundVolume, 0.25);
    EXPECT_EQ(s.language, "en");
    EXPECT_TRUE(s.shake);
    EXPECT_FALSE(s.vibration);
    // This switch defaults to on, unlike the other three, and is separate from the stored member
    // shake.
    EXPECT_TRUE(s.cameraShake);
    EXPECT_FALSE(s.showFrameTime);
    EXPECT_FALSE(s.fullscreen);
    // Written again, the original members come first exactly as they were, the switches after.
    const std::string written = engine::ToJson(engine::ToJsonValue(s));
    const std::string old = kOldRecord;
    // Dropping the last character of the old text removes its closing brace, because the new
    // members are inserted just before it. What remains must match byte for byte, so the order of
    // members and the number format matter.
    EXPECT_EQ(written.substr(0, old.size() - 1), old.substr(0, old.size() - 1));
    EXPECT_EQ(written.substr(old.size() - 1),
              R"(,"vibration":false,"cameraShake":true,"showFrameTime":false,"fullscreen":false})");
}

TEST(StatisticsData, MissingMembersKeepTheirDefaultsAndBadOnesAreRefused) {
    StatisticsData s;
    // 5000000000 does not fit in 32 bits, so this member needs a 64-bit type to load unchanged.
    ASSERT_TRUE(engine::FromJsonValue(*engine::ParseJson(R"({"notesThrown":5000000000,"kills":3})"), s));
    EXPECT_EQ(s.notesThrown, 5000000000);
    EXPECT_EQ(s.kills, 3);
    EXPECT_EQ(s.gamesPlayed, 0);
    EXPECT_EQ(s.bestSurvivalTime, 0);
    StatisticsData bad;
    // Text in place of a number is reported as a failure instead of being taken as 0.
    EXPECT_FALSE(engine::FromJsonValue(*engine::ParseJson(R"({"gamesPlayed":"many"})"), bad));
}

}  // namespace
}  // namespace splurge
