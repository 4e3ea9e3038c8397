#include <gtest/gtest.h>

#include <string>

#include "SaveTestSupport.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace splurge::test {
namespace {

using engine::LogType;

class SaveManagerObject : public SaveManagerTest {};

// The first start on empty storage, through the preference store as the game stores it.
TEST_F(SaveManagerObject, FirstRunStoresTheSettingsRecordInTheFirstSlots) {
    save().saveMethodFactory = nullptr;
    TempDir dir;
    {
        engine::Engine engine(DataDirConfig(dir.str()));
        save().Init();
        EXPECT_FALSE(save().LoadObject<SettingsLike>("GameSetting", "Data"));
        save().SaveObject("GameSetting", "Data", SettingsLike{});

        const engine::Prefs& prefs = engine.prefs();
        EXPECT_EQ(prefs.GetString("AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");
        EXPECT_EQ(prefs.GetString("GameSetting_First"),
                  R"({"Data":)" + kDefaultSettingsJson + R"(,"saveCount":2})");
        EXPECT_FALSE(prefs.HasKey("AllFileName_Second"));
    }
    // Each save flushed the store: a restart reads the record back.
    engine::Engine engine(DataDirConfig(dir.str()));
    save().Init();
    SettingsLike changed;
    changed.language = "en";
    changed.targetFps = 30;
    save().SaveObject("GameSetting", "Data", changed);
    EXPECT_EQ(save().LoadObject<SettingsLike>("GameSetting", "Data"), changed);
    EXPECT_TRUE(engine.prefs().HasKey("GameSetting_First"));
    EXPECT_EQ(engine::ParseJson(engine.prefs().GetString("GameSetting_First"))
                  ->asObject()
                  .Find("saveCount")
                  ->asInt64(),
              3);
}

struct LoadObjectCase {
    const char* what;
    const char* stored;  // the member "Data" of file "GameSetting", or null for no such file
    bool loaded;
    bool error;  // a mapping error is logged
};

class SaveManagerObjectLoad : public SaveManagerObject,
                              public ::testing::WithParamInterface<LoadObjectCase> {};

TEST_P(SaveManagerObjectLoad, GivesARecordOnlyForAMappableMember) {
    const LoadObjectCase& c = GetParam();
    Init();
    if (c.stored) save().Save("GameSetting", "Data", *engine::ParseJson(c.stored));
    save().Save("Other", "Data", 1);
    const std::optional<SettingsLike> record = save().LoadObject<SettingsLike>("GameSetting", "Data");
    EXPECT_EQ(record.has_value(), c.loaded);
    EXPECT_EQ(log.Errors(), c.error ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    SaveMembers, SaveManagerObjectLoad,
    ::testing::Values(LoadObjectCase{"no file", nullptr, false, false},
                      LoadObjectCase{"null member", "null", false, false},
                      LoadObjectCase{"not an object", "5", false, true},
                      LoadObjectCase{"field of another kind", R"({"language":3})", false, true},
                      LoadObjectCase{"integer into double", R"({"soundVolume":1})", true, false},
                      LoadObjectCase{"unknown members ignored", R"({"x":[1]})", true, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(SaveManagerObject, MissingMembersKeepTheirDefaults) {
    Init();
    save().Save("GameSetting", "Data", *engine::ParseJson(R"({"musicVolume":0.25,"shake":true})"));
    SettingsLike expected;
    expected.musicVolume = 0.25;
    expected.shake = true;
    EXPECT_EQ(save().LoadObject<SettingsLike>("GameSetting", "Data"), expected);
    EXPECT_FALSE(save().LoadObject<SettingsLike>("GameSetting", "Nothing"));
}

}  // namespace
}  // namespace splurge::test
