/*
 * Tests the order, slots and counters of the save manager's writes on in-memory storage. A save of
 * a new file writes the index of file names and then the file; later saves write the file alone.
 * Each name moves through its own four slots, while one counter runs across all writes and is
 * resumed by Init from the stored copies. The last test runs saves on several threads and checks
 * that no count is lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SaveTestSupport.h"
#include "game/save/SaveValue_Class.h"

namespace splurge::test {
namespace {

using engine::LogType;
using CallList = std::vector<std::string>;

class SaveManagerSave : public SaveManagerTest {};

TEST_F(SaveManagerSave, FirstSaveWritesTheIndexThenTheFileWithRunningCounters) {
    Init();
    save().Save("GameSetting", "Data", 1);
    // Index first: a process that stops between the two writes leaves a listed name without a
    // copy, a state that Init accepts.
    EXPECT_EQ(Calls(), (CallList{"Save AllFileName_First", "Save GameSetting_First"}));
    EXPECT_EQ(Text("AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");
    EXPECT_EQ(Text("GameSetting_First"), R"({"Data":1,"saveCount":2})");

    // Later saves write only the file: the counter member stays in place, new keys follow it.
    save().Save("GameSetting", "Data", 5);
    save().Save("GameSetting", "Extra", true);
    EXPECT_EQ(Calls(), (CallList{"Save AllFileName_First", "Save GameSetting_First",
                                 "Save GameSetting_Second", "Save GameSetting_Third"}));
    EXPECT_EQ(Text("GameSetting_Second"), R"({"Data":5,"saveCount":3})");
    EXPECT_EQ(Text("GameSetting_Third"), R"({"Data":5,"saveCount":4,"Extra":true})");
    EXPECT_EQ(save().Load("GameSetting", "Data"), engine::JsonValue(5));
    // A missing member and a missing file give the same empty result, so a caller cannot tell them
    // apart.
    EXPECT_FALSE(save().Load("GameSetting", "Missing"));
    EXPECT_FALSE(save().Load("Missing", "Data"));
}

TEST_F(SaveManagerSave, EachWriteMovesOnThroughTheFourSlots) {
    Init();
    save().Save("GameSetting", "Data", 0);
    // Drops the index write and the first copy, which used counters 1 and 2, so the list below
    // starts at _Second.
    storage->calls.clear();
    // Values 1 to 3 fill _Second, _Third and _Forth with counters 3 to 5. Value 4 wraps round to
    // _First with 6, and value 5 replaces _Second with 7.
    for (int i = 1; i <= 5; ++i) save().Save("GameSetting", "Data", i);
    EXPECT_EQ(Calls(),
              (CallList{"Save GameSetting_Second", "Save GameSetting_Third", "Save GameSetting_Forth",
                        "Save GameSetting_First", "Save GameSetting_Second"}));
    EXPECT_EQ(Text("GameSetting_First"), R"({"Data":4,"saveCount":6})");
    EXPECT_EQ(Text("GameSetting_Second"), R"({"Data":5,"saveCount":7})");
}

TEST_F(SaveManagerSave, EveryNewFileRewritesTheIndexInItsNextSlot) {
    Init();
    save().Save("GameSetting", "Data", 1);
    save().Save("AD", "Data", 2);
    EXPECT_EQ(Calls(), (CallList{"Save AllFileName_First", "Save GameSetting_First",
                                 "Save AllFileName_Second", "Save AD_First"}));
    // The counter is shared but the slots are not: the index takes 3 in its own second slot, and
    // AD then starts in its own _First.
    EXPECT_EQ(Text("AllFileName_Second"), R"({"GameSetting":null,"AD":null,"saveCount":3})");
    EXPECT_EQ(save().ExportAll().first, (std::vector<std::string>{"GameSetting", "AD"}));
}

TEST_F(SaveManagerSave, AfterARestartTheIndexKeepsTheCounterWhereItWasAndNewNamesFollowIt) {
    // The highest counter is in the file (5), not in the index (4), so the next index write must
    // take 6 and the new file 7.
    storage->texts = {{"AllFileName_First", R"({"GameSetting":null,"saveCount":4})"},
                      {"GameSetting_First", R"({"Data":1,"saveCount":5})"}};
    Init();
    save().Save("AD", "Data", 2);
    EXPECT_EQ(Calls(), (CallList{"Save AllFileName_Second", "Save AD_First"}));
    EXPECT_EQ(Text("AllFileName_Second"), R"({"GameSetting":null,"saveCount":6,"AD":null})");
    EXPECT_EQ(Text("AD_First"), R"({"Data":2,"saveCount":7})");
}

// A kill between the index write of a file's first save and the file's first copy: the file starts
// empty, and its next save writes it from the first slot, listed once.
TEST_F(SaveManagerSave, AFileListedWithoutACopyIsWrittenAfreshByItsNextSave) {
    storage->texts = {{"AllFileName_First", R"({"GameSetting":null,"saveCount":1})"},
                      {"GameSetting_First", R"({"Data":1,"saveCount":2})"},
                      {"AllFileName_Second", R"({"GameSetting":null,"AD":null,"saveCount":3})"}};
    Init();
    EXPECT_TRUE(log.Has(LogType::Error, "AD存档正文不存在  置空"));
    EXPECT_FALSE(save().Load("AD", "Data"));

    save().Save("AD", "Data", 2);
    // AD is already listed, but having no copy it is treated as a new file, so the index is
    // written again before it.
    EXPECT_EQ(Calls(), (CallList{"Save AllFileName_Third", "Save AD_First"}));
    EXPECT_EQ(Text("AllFileName_Third"), R"({"GameSetting":null,"AD":null,"saveCount":4})");
    EXPECT_EQ(Text("AD_First"), R"({"Data":2,"saveCount":5})");

    // The message from the first Init must go, or the last check would find it again.
    log.Clear();
    NewProcess();
    Init();
    EXPECT_EQ(save().ExportAll().first, (std::vector<std::string>{"GameSetting", "AD"}));
    EXPECT_EQ(save().Load("AD", "Data"), engine::JsonValue(2));
    EXPECT_FALSE(log.Has(LogType::Error, "AD存档正文不存在  置空"));
}

// Background saves on several threads: obj_Lock must keep the counter and the tables consistent.
TEST_F(SaveManagerSave, AsynchronousSavesHoldTheLockForTheWholeSave) {
    Init();
    constexpr int kThreads = 4, kSaves = 50;
    std::vector<std::unique_ptr<SaveValue_Class>> requests;
    for (int t = 0; t < kThreads; ++t)
        requests.push_back(std::make_unique<SaveValue_Class>(save(), "File" + std::to_string(t), "n", t));
    // Read after the requests are built, so any counts used in building them stay out of the sum.
    const int64_t before = save().saveCount;
    for (auto& request : requests)
        request->SetThread(std::thread([r = request.get()] {
            // The thread uses a plain pointer to its request, so the request must live until the
            // thread has ended.
            for (int i = 0; i < kSaves; ++i) r->SaveValue_Async();
        }));
    // This must stay ahead of the checks, which read saveCount here without taking the lock.
    requests.clear();  // each request waits for its thread

    // Exactly one count per save, 4 * 50 = 200; two threads that read the same counter value would
    // leave the total short.
    EXPECT_EQ(save().saveCount, before + kThreads * kSaves);
    EXPECT_EQ(save().ExportAll().first.size(), static_cast<std::size_t>(kThreads));
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(save().Load("File" + std::to_string(t), "n"), engine::JsonValue(t));
}

}  // namespace
}  // namespace splurge::test
