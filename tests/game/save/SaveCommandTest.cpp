#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "app/SaveCommand.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace splurge::test {
namespace {

namespace fs = std::filesystem;

class SaveCommand : public ::testing::Test {
protected:
    int Run(const std::vector<std::string>& args) {
        ::testing::internal::CaptureStdout();
        const int status = RunSaveCommand(args, data.str());
        output = ::testing::internal::GetCapturedStdout();
        return status;
    }
    // Stores the settings and a best score as the game would.
    void PlayOnce() {
        engine::Engine engine(DataDirConfig(data.str()));
        SaveManager::Init();
        SettingsLike settings;
        settings.language = "en";
        SaveManager::SaveObject("GameSetting", "Data", settings);
        engine.prefs().SetInt("baseScore", 12);
        engine.prefs().Save();
    }
    std::optional<SettingsLike> StoredSettings() {
        engine::Engine engine(DataDirConfig(data.str()));
        SaveManager::Init();
        return SaveManager::LoadObject<SettingsLike>("GameSetting", "Data");
    }
    static fs::path OnlyExportIn(const fs::path& dir) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".scsavedata") found.push_back(entry.path());
        return found.size() == 1 ? found.front() : fs::path();
    }

    TempDir data;
    TempDir exports;
    std::string output;
    LogCapture log;  // keeps the command's log lines out of the test output
};

TEST_F(SaveCommand, ExportWipeImportRoundTrip) {
    PlayOnce();
    SettingsLike expected;
    expected.language = "en";

    ASSERT_EQ(Run({"save", "export", exports.str()}), 0) << output;
    const fs::path file = OnlyExportIn(exports.path());
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(output, "exported save data to " + file.string() + "\n");

    EXPECT_EQ(Run({"save", "wipe"}), 2);
    EXPECT_NE(output.find("--yes"), std::string::npos);
    EXPECT_EQ(StoredSettings(), expected);

    ASSERT_EQ(Run({"save", "wipe", "--yes"}), 0) << output;
    EXPECT_FALSE(StoredSettings());
    EXPECT_FALSE(engine::Prefs(data.str()).HasKey("baseScore"));

    ASSERT_EQ(Run({"import", file.string()}), 0) << output;
    EXPECT_EQ(StoredSettings(), expected);
}

TEST_F(SaveCommand, AFailedImportChangesNothingAndUsageErrorsAreRefused) {
    PlayOnce();
    const fs::path bad = exports.path() / "bad.scsavedata";
    WriteFile(bad, "not json");
    EXPECT_EQ(Run({"save", "import", bad.string()}), 1);
    EXPECT_TRUE(output.starts_with("import failed"));
    EXPECT_TRUE(StoredSettings());
    EXPECT_EQ(engine::Prefs(data.str()).GetInt("baseScore"), 12);

    EXPECT_EQ(Run({"save", "export", (exports.path() / "missing").string()}), 1);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"save"},
                                                 {"save", "export"},
                                                 {"save", "frobnicate", "x"},
                                                 {"save", "wipe", "--no"}})
        EXPECT_EQ(Run(args), 2) << args.back();
}

}  // namespace
}  // namespace splurge::test
