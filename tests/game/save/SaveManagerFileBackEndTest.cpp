#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTestSupport.h"
#include "engine/runtime/Engine.h"

namespace splurge::test {
namespace {

namespace fs = std::filesystem;

class SaveManagerFileBackEnd : public SaveManagerTest {
protected:
    void Configure(SaveManager& manager) override { manager.savingMethod = SavingMethod::FileSaving; }

    TempDir dir;
    engine::Engine engine{DataDirConfig(dir.str())};
};

// A new Init replaces the back-end; the old one's queued writes are on disk before storage is read.
TEST_F(SaveManagerFileBackEnd, ReInitReadsEveryWriteQueuedBefore) {
    save().Init();
    for (int i = 0; i < 30; ++i) save().Save("GameSetting", "Data", i);
    save().Init();
    EXPECT_EQ(save().Load("GameSetting", "Data"), engine::JsonValue(29));
    EXPECT_EQ(ReadFile(dir.path() / "File" / "AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");

    ASSERT_TRUE(save().DeleteLocalData());
    EXPECT_FALSE(fs::exists(dir.path() / "File"));
    save().Init();
    EXPECT_TRUE(save().ExportAll().first.empty());
}

}  // namespace
}  // namespace splurge::test
