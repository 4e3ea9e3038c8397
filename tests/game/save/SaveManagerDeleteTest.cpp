/*
 * Deletes one file or all data through the save manager, then checks the recorded storage calls,
 * the stored texts and what the manager still holds in memory. The fixture saves two files first
 * and clears the recorded calls, so the tests see only their own. Each of those saves wrote an
 * index copy and a data copy, which puts the counter at 4 and the index in slot _Second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestSupport.h"

namespace splurge::test {
namespace {

using engine::LogType;
using CallList = std::vector<std::string>;

class SaveManagerDelete : public SaveManagerTest {
protected:
    void SetUp() override {
        SaveManagerTest::SetUp();
        Init();
        save().Save("GameSetting", "Data", 1);
        save().Save("AD", "Data", 2);
        storage->calls.clear();
    }
};

TEST_F(SaveManagerDelete, DeleteFileRewritesTheIndexAndDeletesAllFourCopies) {
    ASSERT_TRUE(save().DeleteFile("GameSetting"));
    // The index goes first: if the deletes were cut short, the copies left would belong to a name
    // it no longer lists.
    EXPECT_EQ(Calls(),
              (CallList{"Save AllFileName_Third", "Delete GameSetting_First", "Delete GameSetting_Second",
                        "Delete GameSetting_Third", "Delete GameSetting_Forth"}));
    EXPECT_EQ(Text("AllFileName_Third"), R"({"AD":null,"saveCount":5})");
    EXPECT_FALSE(save().Load("GameSetting", "Data"));
    EXPECT_EQ(save().ExportAll().first, (std::vector<std::string>{"AD"}));

    // Saved again, the file starts over from slot _First.
    storage->calls.clear();
    save().Save("GameSetting", "Data", 3);
    EXPECT_EQ(Calls(), (CallList{"Save AllFileName_Forth", "Save GameSetting_First"}));
}

TEST_F(SaveManagerDelete, DeleteFileOfAnUnknownNameChangesNothing) {
    EXPECT_TRUE(save().DeleteFile("Nothing"));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Has(LogType::Log, "存档中没有Nothing文件"));
}

TEST_F(SaveManagerDelete, DeleteLocalDataWipesStorageButKeepsTheCounter) {
    const int64_t counter = save().saveCount;
    ASSERT_TRUE(save().DeleteLocalData());
    EXPECT_EQ(Calls(), (CallList{"DeletAll"}));
    EXPECT_TRUE(storage->texts.empty());
    EXPECT_TRUE(save().ExportAll().first.empty());
    EXPECT_TRUE(log.Has(LogType::Log, "清除数据成功!!!"));
    EXPECT_EQ(save().saveCount, counter);

    save().Save("AD", "Data", 2);
    // The slots start over at _First while the counter goes on, here from 4 to 5.
    EXPECT_EQ(Text("AllFileName_First"), R"({"AD":null,"saveCount":)" + std::to_string(counter + 1) + "}");
}

}  // namespace
}  // namespace splurge::test
