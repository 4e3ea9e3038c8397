/*
 * Checks a save back-end that stores its texts as keys of the engine's preference store. Two views
 * are compared: what the back-end answers from the running store, and what a second store opened
 * on the same directory finds on disk. Single saves and deletes reach the disk at once, whereas a
 * wipe or an open batch changes only the running store until a later write.
 */
#include <gtest/gtest.h>

#include <string>

#include "SaveTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "game/save/PlayerPrefsSaveMethod.h"

namespace splurge::test {
namespace {

using engine::LogType;

class PlayerPrefsSaveMethodTest : public ::testing::Test {
protected:
    // What a restart would read back from disk.
    engine::Prefs OnDisk() const { return engine::Prefs(dir.str()); }

    // Declared before the engine, so the directory exists when the engine opens it and is removed
    // only after the engine is gone.
    TempDir dir;
    engine::Engine engine{DataDirConfig(dir.str())};
    PlayerPrefsSaveMethod store;
    LogCapture log;
};

TEST_F(PlayerPrefsSaveMethodTest, LoadTellsAMissingKeyFromAnEmptyText) {
    EXPECT_EQ(*store.Load("Never"), std::nullopt);
    store.Save("Empty", "");
    EXPECT_EQ(*store.Load("Empty"), std::optional<std::string>(""));
}

TEST_F(PlayerPrefsSaveMethodTest, EverySaveAndDeleteIsOnDiskAtOnce) {
    store.Save("GameSetting_First", R"({"Data":1})");
    EXPECT_EQ(*store.Load("GameSetting_First"), std::optional<std::string>(R"({"Data":1})"));
    EXPECT_EQ(OnDisk().GetString("GameSetting_First"), R"({"Data":1})");

    ASSERT_TRUE(store.Delete("GameSetting_First"));
    EXPECT_FALSE(OnDisk().HasKey("GameSetting_First"));
    EXPECT_EQ(*store.Load("GameSetting_First"), std::nullopt);

    ASSERT_TRUE(store.Delete("GameSetting_First"));
    EXPECT_TRUE(log.Has(LogType::Log, "GameSetting_First文件不存在"));
}

TEST_F(PlayerPrefsSaveMethodTest, DeletAllEmptiesTheWholeStoreWithoutAFlush) {
    // Set past the back-end, to show that the wipe takes every key and not just saved texts.
    engine.prefs().SetInt("baseScore", 42);
    store.Save("AD_First", "{}");
    ASSERT_TRUE(store.DeletAll());
    EXPECT_FALSE(engine.prefs().HasKey("baseScore"));
    EXPECT_FALSE(engine.prefs().HasKey("AD_First"));
    // A second store still finds the key, because the wipe alone writes nothing.
    EXPECT_TRUE(OnDisk().HasKey("AD_First"));
}

TEST_F(PlayerPrefsSaveMethodTest, ABatchIsOnDiskOnlyAfterItsCommitInOneWrite) {
    store.Save("Kept_First", "k");
    store.Save("Gone_First", "g");
    store.BeginBatch();
    ASSERT_TRUE(store.DeletAll());
    store.Save("New_First", "n");
    store.Save("New_Second", "m");
    ASSERT_TRUE(store.Delete("New_Second"));
    EXPECT_EQ(*store.Load("New_First"), std::optional<std::string>("n"));
    // Neither the wipe nor the new saves have reached the disk, though Load above already sees
    // them.
    EXPECT_EQ(OnDisk().Keys(), (std::vector<std::string>{"Kept_First", "Gone_First"}));

    ASSERT_TRUE(store.CommitBatch());
    EXPECT_EQ(OnDisk().Keys(), std::vector<std::string>{"New_First"});
    EXPECT_EQ(*store.StoredNames(), std::vector<std::string>{"New_First"});
    // The commit ends the batch, so a save is written at once again.
    store.Save("After_First", "a");
    EXPECT_TRUE(OnDisk().HasKey("After_First"));
}

}  // namespace
}  // namespace splurge::test
