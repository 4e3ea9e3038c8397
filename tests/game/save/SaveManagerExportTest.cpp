/*
 * Exports what storage holds to a file named by the time, and imports such data back in place of
 * everything stored. The fixture fixes clock and time zone so that export names can be compared as
 * text, and the tests put copies straight into the storage map to control slots and counters.
 * Import tests follow the recorded calls and the counter through the wipe and the writes after it.
 * The refused imports show that bad content is turned down before the first storage call.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/json/JsonReader.h"
#include "engine/runtime/Engine.h"

namespace splurge::test {
namespace {

using engine::LogType;
using CallList = std::vector<std::string>;
namespace fs = std::filesystem;

// 2024-03-05 14:07:09 UTC.
constexpr double kExportTime = 1709647629;

class SaveManagerExport : public SaveManagerTest {
protected:
    // Export names carry the time, so the zone is set to UTC and the engine gets a simulated clock
    // at kExportTime before a test can export. The engine is built after the base set-up and torn
    // down before the base.
    void SetUp() override {
        SaveManagerTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        engine::EngineConfig config;
        config.dataDir = dir.str();
        config.clock = std::make_unique<engine::SimulatedClock>(kExportTime, nullptr);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }
    void TearDown() override {
        engine_.reset();
        SaveManagerTest::TearDown();
    }
    // Storage after two files were saved and the counter stood at 10.
    void StoreTwoFiles() {
        // The copies lie in slots _Second, _First and _Third, so an export that looked at _First
        // alone would miss two of them.
        storage->texts = {{"AllFileName_Second", R"({"GameSetting":null,"AD":null,"saveCount":8})"},
                          {"GameSetting_First", R"({"Data":{"a":1},"saveCount":9})"},
                          {"AD_Third", R"({"Data":"x","saveCount":10})"}};
    }

    // Declared before engine_ and so destroyed after it: the engine uses this directory as its
    // data directory.
    TempDir dir;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SaveManagerExport, WritesWhatStorageHoldsToAFileNamedByTheTime) {
    Init();
    StoreTwoFiles();  // stored behind the manager's back: the export reads storage again
    engine::Result<std::string> file = save().ExportData(dir.str());
    ASSERT_TRUE(file) << file.error();
    // The month comes before the day, so 5 March gives 03.05.
    EXPECT_EQ(*file, dir.str() + "/03.05.2024.14.07.09.scsavedata");
    EXPECT_EQ(ReadFile(*file),
              R"({"GameSetting":{"Data":{"a":1},"saveCount":9},"AD":{"Data":"x","saveCount":10}})");
    EXPECT_TRUE(log.Has(LogType::Log, "路径：" + dir.str()));
    EXPECT_TRUE(log.Has(LogType::Log, "导出成功！"));
}

// Export names go to the second: a second export in the same second takes a numbered name and
// leaves the first one as it was.
TEST_F(SaveManagerExport, ExportsInTheSameSecondNeverReplaceEachOther) {
    Init();
    StoreTwoFiles();
    engine::Result<std::string> first = save().ExportData(dir.str());
    ASSERT_TRUE(first) << first.error();
    const std::string firstText = ReadFile(*first);
    // Changed between the exports so that their texts differ: the first file has to keep x while
    // the one numbered -2 holds y.
    storage->texts["AD_Third"] = R"({"Data":"y","saveCount":11})";
    engine::Result<std::string> second = save().ExportData(dir.str());
    engine::Result<std::string> third = save().ExportData(dir.str());
    ASSERT_TRUE(second && third);
    EXPECT_EQ(*second, dir.str() + "/03.05.2024.14.07.09-2.scsavedata");
    EXPECT_EQ(*third, dir.str() + "/03.05.2024.14.07.09-3.scsavedata");
    EXPECT_EQ(ReadFile(*first), firstText);
    EXPECT_NE(ReadFile(*second).find(R"("Data":"y")"), std::string::npos);
}

TEST_F(SaveManagerExport, ExportIntoAMissingDirectoryFails) {
    Init();
    engine::Result<std::string> file = save().ExportData(dir.str() + "/missing");
    EXPECT_FALSE(file);
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_FALSE(log.Has(LogType::Log, "导出成功！"));
}

// Per file: the index once, then the file once per key, from slot _First, with the running counter.
TEST_F(SaveManagerExport, ImportReplacesAllDataSavingEachKeyWithTheRunningCounter) {
    storage->texts = {{"AllFileName_First", R"({"Old":null,"saveCount":20})"},
                      {"Old_First", R"({"Data":0,"saveCount":21})"}};
    Init();
    // saveCount is walked like any other key, so each file is saved twice, once for Data and once
    // for saveCount. The values 99 and 98 do not survive, because every save puts in the running
    // counter: the highest stored copy has 21, so the six writes carry 22 to 27.
    const std::string exported =
        R"({"GameSetting":{"Data":1,"saveCount":99},"AD":{"Data":2,"saveCount":98}})";
    ASSERT_TRUE(save().ImportData(*engine::ParseJson(exported)));

    // The wipe lies inside the batch, together with the writes that replace what it deletes.
    EXPECT_EQ(Calls(), (CallList{"BeginBatch", "DeletAll", "Save AllFileName_First", "Save GameSetting_First",
                                 "Save GameSetting_Second", "Save AllFileName_Second", "Save AD_First",
                                 "Save AD_Second", "CommitBatch"}));
    EXPECT_EQ(storage->texts, (std::map<std::string, std::string>{
                                  {"AllFileName_First", R"({"GameSetting":null,"saveCount":22})"},
                                  {"GameSetting_First", R"({"Data":1,"saveCount":23})"},
                                  {"GameSetting_Second", R"({"Data":1,"saveCount":24})"},
                                  {"AllFileName_Second", R"({"GameSetting":null,"AD":null,"saveCount":25})"},
                                  {"AD_First", R"({"Data":2,"saveCount":26})"},
                                  {"AD_Second", R"({"Data":2,"saveCount":27})"}}));
    EXPECT_TRUE(log.Has(LogType::Log, "导入成功！"));
}

// An import ends as a Save of every member one by one would, but writes each copy that storage
// keeps once: the last four copies of a file and of the index, not one per member and file.
TEST_F(SaveManagerExport, ImportWritesOnlyTheCopiesThatSavingEveryMemberWouldLeave) {
    engine::JsonObject files;
    for (int f = 0; f < 6; ++f) {
        engine::JsonObject members;
        // File0 gets one member, File1 two, File2 none and File5 six. The loop over members below
        // makes no save for File2, so the import may not list it either. File4 has five keys and a
        // saveCount, which makes six saves.
        for (int k = 0; k < (f == 2 ? 0 : f + 1); ++k) members.Set("Key" + std::to_string(k), f * 10 + k);
        if (f == 4) members.Set("saveCount", 99);
        files.Set("File" + std::to_string(f), engine::JsonValue(std::move(members)));
    }
    // What saving every member one by one after a wipe leaves.
    storage->texts = {{"Old_First", R"({"Data":0,"saveCount":21})"}};
    Init();
    ASSERT_TRUE(save().DeleteLocalData());
    for (const auto& [file, content] : files)
        for (const auto& [key, value] : content.asObject()) save().Save(file, key, value);
    const auto oneByOne = storage->texts;
    const auto tables = save().ExportAll();
    const int64_t counter = save().saveCount;

    // The second run has to start from the same old copy, counter 21 included, or the counters in
    // the two sets of texts could not agree.
    NewProcess();
    storage->texts = {{"Old_First", R"({"Data":0,"saveCount":21})"}};
    Init();
    ASSERT_TRUE(save().ImportData(engine::JsonValue(files)));
    EXPECT_EQ(storage->texts, oneByOne);
    EXPECT_EQ(save().ExportAll(), tables);
    EXPECT_EQ(save().saveCount, counter);
    std::vector<std::string> written = Calls();
    std::sort(written.begin(), written.end());
    EXPECT_EQ(std::adjacent_find(written.begin(), written.end()), written.end()) << "a copy written twice";
    // Six saves of File5 go to _First, _Second, _Third, _Forth, _First and _Second. One by one,
    // _First is written twice; the import writes only the later of the two.
    EXPECT_EQ(std::count(written.begin(), written.end(), "Save File5_First"), 1);
    // Nineteen copies remain: four of the index, one of File0, two of File1 and four each of
    // File3, File4 and File5. The three other calls make 22.
    EXPECT_EQ(written.size(), oneByOne.size() + 3) << "the copies, BeginBatch, DeletAll and CommitBatch";

    // The next save goes on from the slots the import left.
    save().Save("File5", "Key0", 1);
    // The sixth save ended in _Second, so _Third is next.
    EXPECT_EQ(Calls().back(), "Save File5_Third");
}

TEST_F(SaveManagerExport, ImportOfAnExportFileRestoresItsData) {
    Init();
    StoreTwoFiles();
    engine::Result<std::string> file = save().ExportData(dir.str());
    ASSERT_TRUE(file);
    ASSERT_TRUE(save().DeleteLocalData());
    ASSERT_TRUE(save().ImportData(*file));
    // Reads storage again, so the checks below do not rest on tables that the import left in
    // memory.
    Init();
    EXPECT_EQ(save().ExportAll().first, (std::vector<std::string>{"GameSetting", "AD"}));
    EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue("x"));
    EXPECT_TRUE(log.Has(LogType::Log, "路径：" + *file));
}

struct BadImport {
    // Becomes the test's name unchanged, so it may hold only characters that GoogleTest accepts
    // there, which excludes spaces and hyphens.
    const char* what;
    const char* content;  // written to the import file; null for no file at all
    const char* errorLine;
};

// WithParamInterface adds just the parameter, as the fixture already derives from the GoogleTest
// base class.
class SaveManagerExportBadImport : public SaveManagerExport,
                                   public ::testing::WithParamInterface<BadImport> {};

// The whole content has to be checked before anything is written. In FileNotAnObject a valid
// GameSetting comes before the bad AD, so an import that saved as it read would already have
// replaced data.
TEST_P(SaveManagerExportBadImport, IsRefusedAndDeletesNothing) {
    const BadImport& c = GetParam();
    storage->texts = {{"AllFileName_First", R"({"GameSetting":null,"saveCount":1})"},
                      {"GameSetting_First", R"({"Data":1,"saveCount":2})"}};
    const auto before = storage->texts;
    Init();
    const std::string path = dir.str() + "/import.scsavedata";
    if (c.content) WriteFile(path, c.content);

    EXPECT_FALSE(save().ImportData(path));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(storage->texts, before);
    // The tables in memory have to be untouched too, not only storage.
    EXPECT_EQ(save().Load("GameSetting", "Data"), engine::JsonValue(1));
    EXPECT_TRUE(log.Has(LogType::Error, c.errorLine));
}

INSTANTIATE_TEST_SUITE_P(
    SaveBadImports, SaveManagerExportBadImport,
    ::testing::Values(BadImport{"NoFile", nullptr, ""}, BadImport{"NotJson", "{\"GameSetting\":", ""},
                      BadImport{"InvalidUtf8", "\xFF\xFE{}", ""},
                      BadImport{"NotAnObject", "[1,2]", "导入数据有问题"},
                      BadImport{"FileNotAnObject", R"({"GameSetting":{"Data":1},"AD":3})", "导入数据有问题"},
                      BadImport{"IndexAsFileName", R"({"AllFileName":{"Data":1}})", "导入数据有问题"},
                      BadImport{"CounterAsFileName", R"({"saveCount":{"Data":1}})", "导入数据有问题"},
                      BadImport{"PathAsFileName", R"({"../x":{"Data":1}})", "导入数据有问题"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveManagerExport, UnreadableOrNonJsonImportNamesThePath) {
    Init();
    const std::string path = dir.str() + "/bad.scsavedata";
    WriteFile(path, "not json");
    EXPECT_FALSE(save().ImportData(path));
    EXPECT_TRUE(log.Has(LogType::Error, path + " 路径的文件有问题！"));
    EXPECT_FALSE(save().ImportData(dir.str() + "/none"));
    EXPECT_TRUE(log.Has(LogType::Error, dir.str() + "/none 路径的文件有问题！"));
}

}  // namespace
}  // namespace splurge::test
