/*
 * Tests how the save manager stores a settings record and reads it back as a typed object. One
 * test works through the engine's preference store in a temporary directory, which two engines use
 * in turn; the others use the fixture's in-memory storage. The parameterised tests put JSON in
 * place, call LoadObject and check the outcome against the log, and for older copies also against
 * the events raised and the next write. Raw stored copies have to be placed before Init, which
 * reads them, while members given through Save come after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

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
    // With the fixture's in-memory factory removed, the manager writes to the preferences of the
    // running engine, which is where the checks below look.
    save().saveMethodFactory = nullptr;
    // Declared outside the block so the directory outlives the first engine. The block's end
    // destroys that engine before the second one opens the same data.
    TempDir dir;
    {
        engine::Engine engine(DataDirConfig(dir.str()));
        save().Init();
        // Empty storage gives no record rather than a default one, so the defaults have to be
        // saved explicitly.
        EXPECT_FALSE(save().LoadObject<SettingsLike>("GameSetting", "Data"));
        save().SaveObject("GameSetting", "Data", SettingsLike{});

        const engine::Prefs& prefs = engine.prefs();
        // Both writes draw on one counter: the index, written first because the file is new, takes
        // 1 and the record takes 2.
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
    // The counter goes on across the restart: the first run used 1 and 2, so this save carries 3.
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
    // The parse result is dereferenced unchecked, so a case's text must be valid JSON. The text
    // "null" stores a member that exists with a null value, unlike a null pointer, which stores no
    // file.
    if (c.stored) save().Save("GameSetting", "Data", *engine::ParseJson(c.stored));
    // A second file is present in every case, so the "no file" case looks up a missing name in a
    // manager that does hold data.
    save().Save("Other", "Data", 1);
    const std::optional<SettingsLike> record = save().LoadObject<SettingsLike>("GameSetting", "Data");
    EXPECT_EQ(record.has_value(), c.loaded);
    // The capture is not cleared after Init, so this also requires Init and the saves to log no
    // error of their own.
    EXPECT_EQ(log.Errors(), c.error ? 1 : 0);
}

// A missing file and a null member both give no record silently; only a value of the wrong kind
// logs an error. An integer is accepted for a double field, but a number is not accepted for a
// string.
INSTANTIATE_TEST_SUITE_P(
    SaveMembers, SaveManagerObjectLoad,
    ::testing::Values(LoadObjectCase{"no file", nullptr, false, false},
                      LoadObjectCase{"null member", "null", false, false},
                      LoadObjectCase{"not an object", "5", false, true},
                      LoadObjectCase{"field of another kind", R"({"language":3})", false, true},
                      LoadObjectCase{"integer into double", R"({"soundVolume":1})", true, false},
                      LoadObjectCase{"unknown members ignored", R"({"x":[1]})", true, false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and only spaces
        // are replaced here. Keep other punctuation out of the descriptions, and keep them
        // distinct.
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The expected counts are totals since the fixture was set up, not amounts added by each load.
struct OlderRecordCase {
    const char* what;
    std::array<const char*, 4> slots;  // stored copies of "GameSetting", null for none
    const char* language;              // the record's language read, or null for no record
    int usingOldFile;
    int oldDataLines;        // "GameSetting数据使用了旧数据"
    int damagedLines;        // "存档错误 ..."
    bool startedAfresh;      // "... starting afresh"
    const char* firstWrite;  // where the next save of the file goes
};

class SaveManagerObjectOlder : public SaveManagerObject,
                               public ::testing::WithParamInterface<OlderRecordCase> {};

// A newest copy that is JSON with a counter but whose record cannot be mapped is passed over as a
// damaged copy is: the newest older copy with a record that can be read gives it, and the next save
// goes over the copy that could not be read, never over the one used.
TEST_P(SaveManagerObjectOlder, ARecordThatCannotBeMappedComesFromTheNewestOlderCopy) {
    const OlderRecordCase& c = GetParam();
    // The index has to list the file, and everything must be in storage before Init runs.
    storage->texts["AllFileName_First"] = R"({"GameSetting":null,"saveCount":1})";
    // Same order as the case's slots. The spelling "_Forth" is part of the stored key, so
    // correcting it here alone would put that copy under a key the manager does not read.
    constexpr std::array<const char*, 4> kSuffixes = {"_First", "_Second", "_Third", "_Forth"};
    for (std::size_t s = 0; s < c.slots.size(); ++s)
        if (c.slots[s]) storage->texts[std::string("GameSetting") + kSuffixes[s]] = c.slots[s];
    Init();
    // The second load must give the same record without raising the event or logging the old-data
    // lines again. Only the "cannot be read as a record" line is repeated, once for each load,
    // hence load + 1 below.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        const std::optional<SettingsLike> record = save().LoadObject<SettingsLike>("GameSetting", "Data");
        ASSERT_EQ(record.has_value(), c.language != nullptr);
        if (record) EXPECT_EQ(record->language, c.language);
        EXPECT_EQ(usingOldFileRaised, c.usingOldFile);
        EXPECT_EQ(log.Count(LogType::Error, "GameSetting数据使用了旧数据"), c.oldDataLines);
        EXPECT_EQ(log.Count(LogType::Error, "存档错误 fileName + save  "), c.damagedLines);
        EXPECT_EQ(log.Count(LogType::Error, "GameSetting / Data cannot be read as a record"),
                  c.startedAfresh ? load + 1 : 0);
    }
    // Saving an unrelated member shows which slot comes next and which Data the manager now holds,
    // since the whole file is written.
    save().Save("GameSetting", "probe", true);
    // Init cleared the call list, so a single entry also proves that the loads wrote nothing and
    // that the index was left alone.
    EXPECT_EQ(Calls(), (std::vector<std::string>{std::string("Save ") + c.firstWrite}));
    if (c.language) {
        const engine::Result<engine::JsonValue> stored = engine::ParseJson(Text(c.firstWrite));
        ASSERT_TRUE(stored) << stored.error();
        // The recovered record must be in the new copy: in the first case _Second held language 3
        // and now holds "en".
        EXPECT_EQ(*stored->asObject().Find("Data")->asObject().Find("language"),
                  engine::JsonValue(c.language));
    }
}

// Copies are ranked by saveCount, not by slot. In the second case _Forth (9) and _First (7) fail
// to map and _Second (5) supplies "en", yet the event is raised once, as it counts the fall-back
// and not the copies skipped. The last case expects 2: one for the text that does not parse and
// one for the record that does not map. Where no copy helps, the next write still goes over the
// newest.
INSTANTIATE_TEST_SUITE_P(
    SaveCopies, SaveManagerObjectOlder,
    ::testing::Values(OlderRecordCase{"newest cannot be mapped",
                                      {R"({"Data":{"language":"en"},"saveCount":5})",
                                       R"({"Data":{"language":3},"saveCount":99})", nullptr, nullptr},
                                      "en",
                                      1,
                                      1,
                                      1,
                                      false,
                                      "GameSetting_Second"},
                      OlderRecordCase{"two newest cannot be mapped",
                                      {R"({"Data":{"language":[]},"saveCount":7})",
                                       R"({"Data":{"language":"en"},"saveCount":5})", nullptr,
                                       R"({"Data":{"language":3},"saveCount":9})"},
                                      "en",
                                      1,
                                      1,
                                      1,
                                      false,
                                      "GameSetting_Forth"},
                      OlderRecordCase{"older copy without the record",
                                      {R"({"Other":1,"saveCount":5})",
                                       R"({"Data":{"language":3},"saveCount":9})", nullptr, nullptr},
                                      nullptr,
                                      0,
                                      0,
                                      0,
                                      true,
                                      "GameSetting_Second"},
                      OlderRecordCase{"no copy can be mapped",
                                      {R"({"Data":5,"saveCount":5})",
                                       R"({"Data":{"language":3},"saveCount":9})", nullptr, nullptr},
                                      nullptr,
                                      0,
                                      0,
                                      0,
                                      true,
                                      "GameSetting_Second"},
                      OlderRecordCase{"newest not JSON and the next cannot be mapped",
                                      {R"({"Data":{"language":"en"},"saveCount":5})",
                                       "{\"Data\":", R"({"Data":{"language":3},"saveCount":8})", nullptr},
                                      "en",
                                      2,
                                      2,
                                      2,
                                      false,
                                      "GameSetting_Third"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(SaveManagerObject, MissingMembersKeepTheirDefaults) {
    Init();
    // Only two members are stored, so the others have to come from a default-constructed record,
    // which is what the expected value starts from.
    save().Save("GameSetting", "Data", *engine::ParseJson(R"({"musicVolume":0.25,"shake":true})"));
    SettingsLike expected;
    expected.musicVolume = 0.25;
    expected.shake = true;
    EXPECT_EQ(save().LoadObject<SettingsLike>("GameSetting", "Data"), expected);
    // Defaults fill gaps inside a record only; a member that is absent altogether gives no record.
    EXPECT_FALSE(save().LoadObject<SettingsLike>("GameSetting", "Nothing"));
}

}  // namespace
}  // namespace splurge::test
