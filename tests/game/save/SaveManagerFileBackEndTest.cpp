#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTestSupport.h"
#include "engine/runtime/Engine.h"

namespace splurge::test {
namespace {

namespace fs = std::filesystem;

class SaveManagerFileBackEnd : public SaveManagerTest {
protected:
    void SetUp() override {
        SaveManagerTest::SetUp();
        SaveManager::saveMethodFactory = nullptr;
        SaveManager::savingMethod = SavingMethod::FileSaving;
    }
    void TearDown() override {
        SaveManager::savingMethod = SavingMethod::PlayerPrefs;
        SaveManagerTest::TearDown();
    }

    TempDir dir;
    engine::Engine engine{DataDirConfig(dir.str())};
};

// A new Init replaces the back-end; the old one's queued writes are on disk before storage is read.
TEST_F(SaveManagerFileBackEnd, ReInitReadsEveryWriteQueuedBefore) {
    SaveManager::Init();
    for (int i = 0; i < 30; ++i) SaveManager::Save("GameSetting", "Data", i);
    SaveManager::Init();
    EXPECT_EQ(SaveManager::Load("GameSetting", "Data"), engine::JsonValue(29));
    EXPECT_EQ(ReadFile(dir.path() / "File" / "AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");

    ASSERT_TRUE(SaveManager::DeleteLocalData());
    EXPECT_FALSE(fs::exists(dir.path() / "File"));
    SaveManager::Init();
    EXPECT_TRUE(SaveManager::ExportAll().first.empty());
}

}  // namespace
}  // namespace splurge::test
