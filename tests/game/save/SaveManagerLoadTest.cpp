/*
 * Starts the save manager on prepared storage and checks which of the four copies of the index and
 * of each data file it uses, what it reports and where it writes next. Tests lay out copies by
 * slot, call Init, read the loaded tables, the counter, the events and the log, and then save once
 * to reveal the next slot and counter. The highest saveCount decides among readable copies, and
 * one counter runs through the index and all files. The index and the data files differ in the
 * slot of their first write and in how damage is logged.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "SaveTestSupport.h"

namespace splurge::test {
namespace {

using engine::LogType;
using CallList = std::vector<std::string>;

// In the order of writing, with _First following _Forth again. A position in a slots array picks
// the suffix, so slots[2] is stored under _Third.
constexpr std::array<const char*, 4> kSuffixes = {"_First", "_Second", "_Third", "_Forth"};
// Slot content: a stored text, nothing stored, or a copy that cannot be read.
const std::string kMissing = "<missing>";
// A marker that is not stored as text: StoreCopies puts the name into storage->unreadable instead.
const std::string kUnreadable = "<unreadable>";

class SaveManagerLoad : public SaveManagerTest {
protected:
    // Only adds copies. A kMissing slot keeps whatever was stored there before, so a test that
    // lays out slots a second time has to clear storage->texts in between.
    void StoreCopies(const std::string& name, const std::array<std::string, 4>& slots) {
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const std::string storageName = name + kSuffixes[s];
            if (slots[s] == kUnreadable)
                storage->unreadable.insert(storageName);
            else if (slots[s] != kMissing)
                storage->texts[storageName] = slots[s];
        }
    }
    void StoreIndex(const std::string& text) { storage->texts["AllFileName_First"] = text; }
    // The slot that the next write of an existing file goes to.
    std::string NextWriteOf(const std::string& file) {
        storage->calls.clear();
        // This is a real save, so it raises the counter and uses up a slot. The last call is the
        // one returned because a save may write the index before the file.
        save().Save(file, "probe", true);
        return Calls().empty() ? "<none>" : Calls().back();
    }
};

std::string Copy(int counter, int data) {
    return R"({"Data":)" + std::to_string(data) + R"(,"saveCount":)" + std::to_string(counter) + "}";
}

TEST_F(SaveManagerLoad, EmptyStorageGivesEmptyTablesAndNoRecord) {
    Init();
    EXPECT_TRUE(save().ExportAll().first.empty());
    EXPECT_FALSE(save().LoadObject<SettingsLike>("GameSetting", "Data"));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(usingOldFileRaised + dataCrashRaised, 0);
}

struct IndexCase {
    const char* what;
    std::array<std::string, 4> slots;
    std::vector<std::string> names;
    const char* nextIndexWrite;
    int64_t saveCount;
};

class SaveManagerLoadIndex : public SaveManagerLoad, public ::testing::WithParamInterface<IndexCase> {};

// The copy with the highest counter gives the names; the next index write goes to the slot after it.
TEST_P(SaveManagerLoadIndex, NewestCopyWinsAndTheNextWriteSparesIt) {
    const IndexCase& c = GetParam();
    StoreCopies("AllFileName", c.slots);
    Init();
    EXPECT_EQ(save().ExportAll().first, c.names);
    // In 32 bits 5000000000 would wrap to 705032704. That still beats 11, so the names alone would
    // not show the loss, but this check does.
    EXPECT_EQ(save().saveCount, c.saveCount);
    save().Save("New", "Data", 1);
    ASSERT_FALSE(Calls().empty());
    // New is not listed yet, so its save writes the index before the file and the index is the
    // first call. With counters 5, 9 and 7 that write goes to _Third and replaces the 7, while the
    // 9 stays in place.
    EXPECT_EQ(Calls().front(), std::string("Save ") + c.nextIndexWrite);
    EXPECT_EQ(usingOldFileRaised + dataCrashRaised, 0);
}

// Besides the plain case, a tie at 3 goes to the later slot, a newest copy in _Forth sends the
// next write round to _First, and a counter of 12.0 is read as 12 and beats 11.
INSTANTIATE_TEST_SUITE_P(
    SaveIndexCopies, SaveManagerLoadIndex,
    ::testing::Values(
        IndexCase{"highest in the middle",
                  {R"({"A":null,"saveCount":5})", R"({"B":null,"saveCount":9})",
                   R"({"C":null,"saveCount":7})", kMissing},
                  {"B"},
                  "AllFileName_Third",
                  9},
        IndexCase{"equal counters, later slot",
                  {R"({"A":null,"saveCount":3})", R"({"B":null,"saveCount":3})", kMissing, kMissing},
                  {"B"},
                  "AllFileName_Third",
                  3},
        IndexCase{"only the last slot",
                  {kMissing, kMissing, kMissing, R"({"A":null,"saveCount":2})"},
                  {"A"},
                  "AllFileName_First",
                  2},
        IndexCase{"floating counter",
                  {R"({"A":null,"saveCount":12.0})", R"({"B":null,"saveCount":11})", kMissing, kMissing},
                  {"A"},
                  "AllFileName_Second",
                  12},
        IndexCase{
            "64-bit counter",
            {R"({"A":null,"saveCount":5000000000})", R"({"B":null,"saveCount":11})", kMissing, kMissing},
            {"A"},
            "AllFileName_Second",
            5000000000}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest names take no spaces or hyphens, so "64-bit counter" becomes 64_bit_counter.
        // The cast is needed because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct DataCase {
    const char* what;
    std::array<std::string, 4> slots;
    std::optional<int> data;  // the Data member read, if any
    // Unlike the index, a data file is first written back to the slot of the copy that was read,
    // and moves on from there: Copy(8, 80) in _Second gives _Second. With no usable copy it is
    // _First.
    const char* firstWrite;   // where the first save after start-up goes
    // How often each event is raised. The first means that a damaged copy was passed over and
    // another one could be read, the second that damage left none. A listed file with no copy at
    // all raises neither and only logs an error.
    int usingOldFile, dataCrash;
    const char* errorLine;  // expected error line, or ""
    int damagedLines;       // "存档错误 ..." lines
};

class SaveManagerLoadData : public SaveManagerLoad, public ::testing::WithParamInterface<DataCase> {};

TEST_P(SaveManagerLoadData, NewestReadableCopyIsUsedAndDamageReported) {
    const DataCase& c = GetParam();
    StoreIndex(R"({"GameSetting":null,"saveCount":1})");
    StoreCopies("GameSetting", c.slots);
    Init();
    const std::optional<engine::JsonValue> data = save().Load("GameSetting", "Data");
    if (c.data)
        EXPECT_EQ(data, engine::JsonValue(*c.data));
    else
        EXPECT_FALSE(data);
    EXPECT_EQ(usingOldFileRaised, c.usingOldFile);
    EXPECT_EQ(dataCrashRaised, c.dataCrash);
    if (*c.errorLine) {
        EXPECT_TRUE(log.Has(LogType::Error, c.errorLine));
    }
    // Each damaged copy has its own line and one more sums up the file, so three damaged copies
    // with nothing left give four errors. Empty and null texts count as nothing stored and add
    // none.
    EXPECT_EQ(log.Count(LogType::Error, "存档错误 fileName + save  "), c.damagedLines);
    EXPECT_EQ(log.Errors(), c.damagedLines + (*c.errorLine ? 1 : 0));

    // Taken before NextWriteOf, whose save raises the counter itself.
    const int64_t highest = save().saveCount;
    EXPECT_EQ(NextWriteOf("GameSetting"), std::string("Save ") + c.firstWrite);
    EXPECT_EQ(save().ExportAll().first, (std::vector<std::string>{"GameSetting"}));
    // A loaded file takes one write and carries highest + 1. A listed file without a usable copy
    // is saved like a new one, index first: from a counter of 1 the index takes 2 and the file 3,
    // hence highest + 2.
    EXPECT_EQ(save().Load("GameSetting", "saveCount").value_or(nullptr).asInt64(),
              highest + (c.data ? 1 : 2));
}

INSTANTIATE_TEST_SUITE_P(SaveDataCopies, SaveManagerLoadData,
                         ::testing::Values(DataCase{"newest wins",
                                                    {Copy(3, 30), Copy(8, 80), Copy(5, 50), kMissing},
                                                    80,
                                                    "GameSetting_Second",
                                                    0,
                                                    0,
                                                    "",
                                                    0},
                                           DataCase{"equal counters later slot",
                                                    {Copy(4, 40), kMissing, Copy(4, 41), kMissing},
                                                    41,
                                                    "GameSetting_Third",
                                                    0,
                                                    0,
                                                    "",
                                                    0},
                                           DataCase{"newest not JSON",
                                                    {Copy(3, 30), "{\"Data\":", kMissing, kMissing},
                                                    30,
                                                    "GameSetting_First",
                                                    1,
                                                    0,
                                                    "GameSetting数据使用了旧数据",
                                                    1},
                                           DataCase{"newest not an object",
                                                    {Copy(3, 30), "[1,2]", kMissing, kMissing},
                                                    30,
                                                    "GameSetting_First",
                                                    1,
                                                    0,
                                                    "GameSetting数据使用了旧数据",
                                                    1},
                                           DataCase{"newest without counter",
                                                    {Copy(3, 30), R"({"Data":99})", kMissing, kMissing},
                                                    30,
                                                    "GameSetting_First",
                                                    1,
                                                    0,
                                                    "GameSetting数据使用了旧数据",
                                                    1},
                                           DataCase{"newest unreadable",
                                                    {kUnreadable, Copy(2, 20), kMissing, kMissing},
                                                    20,
                                                    "GameSetting_Second",
                                                    1,
                                                    0,
                                                    "GameSetting数据使用了旧数据",
                                                    1},
                                           DataCase{"empty and null skipped",
                                                    {"", "null", Copy(2, 20), kMissing},
                                                    20,
                                                    "GameSetting_Third",
                                                    0,
                                                    0,
                                                    "",
                                                    0},
                                           DataCase{"all damaged",
                                                    {"x", "[]", kUnreadable, kMissing},
                                                    std::nullopt,
                                                    "GameSetting_First",
                                                    0,
                                                    1,
                                                    "GameSetting数据已经崩溃",
                                                    3},
                                           DataCase{"listed but no copy",
                                                    {kMissing, kMissing, kMissing, kMissing},
                                                    std::nullopt,
                                                    "GameSetting_First",
                                                    0,
                                                    0,
                                                    "GameSetting存档正文不存在  置空",
                                                    0}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(SaveManagerLoad, DamagedIndexCopiesAreReportedOnceForTheIndex) {
    StoreCopies("AllFileName", {R"({"A":null,"saveCount":2})", "not json", kMissing, kMissing});
    Init();
    EXPECT_EQ(save().ExportAll().first, (std::vector<std::string>{"A"}));
    EXPECT_EQ(usingOldFileRaised, 1);
    // For the index, falling back to an older copy is an ordinary log line and not an error, and
    // its damaged copies get no lines of their own as those of a data file do.
    EXPECT_TRUE(log.Has(LogType::Log, "AllFileName数据使用了旧数据"));
    EXPECT_EQ(log.Count(LogType::Error, "存档错误"), 0);

    storage->texts.clear();
    // The second text parses and lists A but has no saveCount, which makes it damaged. The empty
    // one counts as nothing stored, so no index copy is left to use.
    StoreCopies("AllFileName", {"", R"({"A":null})", kMissing, kMissing});
    Init();
    EXPECT_TRUE(save().ExportAll().first.empty());
    EXPECT_EQ(dataCrashRaised, 1);
    EXPECT_TRUE(log.Has(LogType::Error, "AllFileName数据已经崩溃"));
    save().Save("A", "Data", 1);
    EXPECT_EQ(Calls().front(), "Save AllFileName_First");
}

// Without a readable index, the files with copies in storage are listed again and loaded as usual;
// the first save writes the rebuilt index.
TEST_F(SaveManagerLoad, WithoutAReadableIndexTheStoredFilesAreListedAndTheIndexWrittenAgain) {
    for (const char* index : {"damaged", "missing"}) {
        SCOPED_TRACE(index);
        const bool damaged = std::string(index) == "damaged";
        // Only the first three entries belong to files. baseScore has no slot suffix, _First has
        // no name before its suffix, and saveCount is the counter's own key and no file name. Its
        // 99 must not reach the counter either, which is expected to be 9.
        storage->texts = {{"AD_Third", Copy(7, 1)},
                          {"GameSetting_First", Copy(5, 3)},
                          {"GameSetting_Second", Copy(9, 2)},
                          {"baseScore", "12"},
                          {"_First", "{}"},
                          {"saveCount_Second", Copy(99, 0)}};
        if (damaged) storage->texts["AllFileName_First"] = "{\"AD\":nu";
        // The second round runs on the same manager and fixture. The first leaves the counter at
        // 12, above the 9 expected here, and its event count and log lines would satisfy checks
        // they do not belong to.
        log.Clear();
        dataCrashRaised = 0;
        save().saveCount = 0;
        Init();

        EXPECT_EQ(save().ExportAll().first, (std::vector<std::string>{"AD", "GameSetting"}));
        EXPECT_EQ(save().Load("GameSetting", "Data"), engine::JsonValue(2));
        EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue(1));
        EXPECT_EQ(save().saveCount, 9);
        // A missing index is not damage, so it raises no event, though the rebuild is logged in
        // both rounds.
        EXPECT_EQ(dataCrashRaised, damaged ? 1 : 0);
        EXPECT_TRUE(
            log.Has(LogType::Error, "AllFileName rebuilt from the copies in storage: AD, GameSetting"));

        // AD is already loaded, so this save would normally write only the file. After a rebuild
        // the index is still unwritten and goes first with counter 10; AD follows with 11 in
        // _Third, the slot it was read from.
        save().Save("AD", "Data", 5);
        EXPECT_EQ(Calls(), (CallList{"Save AllFileName_First", "Save AD_Third"}));
        EXPECT_EQ(Text("AllFileName_First"), R"({"AD":null,"GameSetting":null,"saveCount":10})");
        EXPECT_EQ(Text("AD_Third"), R"({"Data":5,"saveCount":11})");
        storage->calls.clear();
        // The index is stored by now, so only the file is written, one slot further on.
        save().Save("AD", "Data", 6);
        EXPECT_EQ(Calls(), (CallList{"Save AD_Forth"}));
    }
}

// New writes always carry higher counters than any copy read, whichever file held the highest.
TEST_F(SaveManagerLoad, RestartRaisesTheCounterToTheHighestCopyRead) {
    // The highest counter belongs to A, yet it is B that gets saved. B takes 41 and not 18,
    // because the counter is shared, and not 42, because B is listed and the index needs no write.
    StoreIndex(R"({"A":null,"B":null,"saveCount":3})");
    storage->texts["A_First"] = Copy(40, 1);
    storage->texts["B_First"] = Copy(17, 2);
    save().saveCount = 0;
    Init();
    EXPECT_EQ(save().saveCount, 40);
    save().Save("B", "Data", 3);
    EXPECT_EQ(Text("B_First"), R"({"Data":3,"saveCount":41})");
}

}  // namespace
}  // namespace splurge::test
