#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace splurge::test {
namespace {

namespace fs = std::filesystem;
using engine::LogType;

// The stored copies after an index whose every copy was damaged: both files still have copies, the
// newest of GameSetting in its second slot.
const std::map<std::string, std::string> kDamagedIndex = {
    {"AllFileName_First", "{\"GameSetting\":null,\"AD\":nu"},
    {"AllFileName_Second", "\x01\x02"},
    {"GameSetting_First", R"({"Data":1,"saveCount":5})"},
    {"GameSetting_Second", R"({"Data":2,"saveCount":9})"},
    {"AD_Third", R"({"Data":"x","saveCount":7})"},
};

// The save manager over one of the real back-ends, on a data directory of its own.
class SaveManagerIndexRebuild : public SaveManagerTest, public ::testing::WithParamInterface<SavingMethod> {
protected:
    void Configure(SaveManager& manager) override { manager.savingMethod = GetParam(); }
    void Store(const std::map<std::string, std::string>& copies) {
        if (GetParam() == SavingMethod::FileSaving) {
            fs::create_directories(dir.path() / "File");
            for (const auto& [name, text] : copies) WriteFile(dir.path() / "File" / name, text);
            return;
        }
        engine::JsonObject prefs;
        prefs.Set("baseScore", 12);
        for (const auto& [name, text] : copies) prefs.Set(name, text);
        WriteFile(dir.path() / "prefs.json", engine::ToJson(engine::JsonValue(prefs)));
    }
    std::vector<std::string> SortedNames() {
        std::vector<std::string> names = save().ExportAll().first;
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
};

// Without a readable index, the files found in storage are still loaded, so that the next start does
// not find an older copy with a higher counter than the ones written meanwhile.
TEST_P(SaveManagerIndexRebuild, TheNewestCopyOfEachFileStillWins) {
    Store(kDamagedIndex);
    {
        engine::Engine engine(DataDirConfig(dir.str()));
        save().Init();
        EXPECT_EQ(dataCrashRaised, 1);
        EXPECT_TRUE(log.Has(LogType::Error, "AllFileName数据已经崩溃"));
        EXPECT_EQ(SortedNames(), (std::vector<std::string>{"AD", "GameSetting"}));
        EXPECT_EQ(save().Load("GameSetting", "Data"), engine::JsonValue(2));
        EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue("x"));
        EXPECT_EQ(save().saveCount, 9);
        save().Save("GameSetting", "Data", 3);
        engine.prefs().Save();
    }
    NewProcess();
    engine::Engine engine(DataDirConfig(dir.str()));
    save().Init();
    EXPECT_EQ(save().Load("GameSetting", "Data"), engine::JsonValue(3));
    EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue("x"));
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"AD", "GameSetting"}));
    EXPECT_EQ(dataCrashRaised, 1) << "the first save after the rebuild writes the index again";
}

// A damaged newest index copy may be the only one that lists a file: the older copy kept does not
// know it, yet the file's copies in storage are still read, and its next save is what the next start
// reads rather than its older copies with higher counters.
TEST_P(SaveManagerIndexRebuild, AFileThatOnlyADamagedNewerIndexListsIsStillReadAndSaved) {
    Store({
        {"AllFileName_First", R"({"GameSetting":null,"saveCount":1})"},
        {"AllFileName_Second", R"({"GameSetting":null,"AD":null",saveCount":3})"},
        {"GameSetting_First", R"({"Data":1,"saveCount":2})"},
        {"AD_First", R"({"Data":"older","saveCount":51})"},
        {"AD_Second", R"({"Data":"newest","saveCount":52})"},
    });
    {
        engine::Engine engine(DataDirConfig(dir.str()));
        save().Init();
        EXPECT_EQ(usingOldFileRaised, 1);
        EXPECT_TRUE(log.Has(LogType::Error, "AllFileName rebuilt from the copies in storage: AD"));
        EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue("newest"));
        EXPECT_EQ(save().saveCount, 52);
        save().Save("AD", "Data", "after");
        engine.prefs().Save();
    }
    NewProcess();
    engine::Engine engine(DataDirConfig(dir.str()));
    save().Init();
    EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue("after"));
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"AD", "GameSetting"}));
}

// Copies of a name that the index does not list are not read, but a first save of that name still
// carries a higher counter than they do, so the next start reads the save and not the old copies.
TEST_P(SaveManagerIndexRebuild, OldCopiesOfAnUnlistedNameNeverHideItsNextSave) {
    Store({
        {"AllFileName_First", R"({"GameSetting":null,"saveCount":3})"},
        {"GameSetting_First", R"({"Data":1,"saveCount":4})"},
        {"AD_Third", R"({"Data":"stale","saveCount":40})"},
    });
    {
        engine::Engine engine(DataDirConfig(dir.str()));
        save().Init();
        EXPECT_EQ(save().Load("AD", "Data"), std::nullopt) << "the index does not list it";
        save().Save("AD", "Data", "fresh");
        engine.prefs().Save();
    }
    NewProcess();
    engine::Engine engine(DataDirConfig(dir.str()));
    save().Init();
    EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue("fresh"));
}

INSTANTIATE_TEST_SUITE_P(SaveBackEnds, SaveManagerIndexRebuild,
                         ::testing::Values(SavingMethod::PlayerPrefs, SavingMethod::FileSaving),
                         [](const auto& info) {
                             return info.param == SavingMethod::PlayerPrefs ? "PlayerPrefs" : "FileSaving";
                         });

}  // namespace
}  // namespace splurge::test
