/*
 * Calls the save command in-process with argument lists and checks its exit status, its printed
 * text and the data directory. The game's part is played by short-lived engines that store or load
 * settings; each is closed before the command runs, so the two meet only through the disk. Status
 * 0 means done, 1 that the work failed, and 2 that the arguments were refused. Where a command
 * must not change anything, listings of the directory from before and after are compared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "app/DataDirectoryLock.h"
#include "app/SaveCommand.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace splurge::test {
namespace {

namespace fs = std::filesystem;

class SaveCommand : public ::testing::Test {
protected:
    // Replaces the printed text of the run before, so checks on it have to come before the next
    // call.
    int Run(const std::vector<std::string>& args, std::optional<double> clock = std::nullopt) {
        ::testing::internal::CaptureStdout();
        // Held in a variable because the capture has to be ended before returning.
        const int status = RunSaveCommand(args, data.str(), clock);
        output = ::testing::internal::GetCapturedStdout();
        return status;
    }
    // Stores the settings and a best score as the game would.
    void PlayOnce() {
        // Local to the function, so the engine has shut down before a command opens the same
        // directory.
        engine::Engine engine(DataDirConfig(data.str()));
        SaveManager save;
        save.Init();
        SettingsLike settings;
        settings.language = "en";
        save.SaveObject("GameSetting", "Data", settings);
        engine.prefs().SetInt("baseScore", 12);
        // SetInt changes only the running store; this call puts the score on disk.
        engine.prefs().Save();
    }
    // Opens a new engine and manager each time, so the answer comes from disk and not from memory.
    // It is empty when no settings are stored.
    std::optional<SettingsLike> StoredSettings() {
        engine::Engine engine(DataDirConfig(data.str()));
        SaveManager save;
        save.Init();
        return save.LoadObject<SettingsLike>("GameSetting", "Data");
    }
    static fs::path OnlyExportIn(const fs::path& dir) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".scsavedata") found.push_back(entry.path());
        // No export and several exports both give an empty path, so a test that exports twice must
        // remove the first file.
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

    // Without the confirmation the wipe is refused as a usage error, names the missing flag and
    // leaves the settings alone.
    EXPECT_EQ(Run({"save", "wipe"}), 2);
    EXPECT_NE(output.find("--yes"), std::string::npos);
    EXPECT_EQ(StoredSettings(), expected);

    ASSERT_EQ(Run({"save", "wipe", "--yes"}), 0) << output;
    EXPECT_FALSE(StoredSettings());
    EXPECT_FALSE(engine::Prefs(data.str()).HasKey("baseScore"));

    // Given without the leading "save" here; the command accepts both forms.
    ASSERT_EQ(Run({"import", file.string()}), 0) << output;
    EXPECT_EQ(StoredSettings(), expected);
}

TEST_F(SaveCommand, TheExportIsNamedByTheGivenClock) {
    PlayOnce();
    // 1767225600 seconds are exactly 20454 days of 86400 seconds since the Unix epoch, so the time
    // part of the name is all zeros in UTC.
    ASSERT_EQ(Run({"save", "export", exports.str()}, 1767225600.0), 0) << output;
    EXPECT_EQ(OnlyExportIn(exports.path()).filename(), "01.01.2026.00.00.00.scsavedata");
}

TEST_F(SaveCommand, AFailedImportChangesNothingAndUsageErrorsAreRefused) {
    PlayOnce();
    const fs::path bad = exports.path() / "bad.scsavedata";
    WriteFile(bad, "not json");
    // The arguments are well formed and only the file's content is bad, hence 1 and not 2.
    EXPECT_EQ(Run({"save", "import", bad.string()}), 1);
    EXPECT_TRUE(output.starts_with("import failed"));
    EXPECT_TRUE(StoredSettings());
    EXPECT_EQ(engine::Prefs(data.str()).GetInt("baseScore"), 12);

    // A missing target folder is likewise failed work. The argument lists after it are incomplete,
    // unknown or wrongly flagged, and give 2.
    EXPECT_EQ(Run({"save", "export", (exports.path() / "missing").string()}), 1);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"save"},
                                                 {"save", "export"},
                                                 {"save", "frobnicate", "x"},
                                                 {"save", "wipe", "--no"}})
        EXPECT_EQ(Run(args), 2) << args.back();
}

namespace {

// Every entry under `dir` with its size, kind and inode: any write, rename or new file changes it.
// The directory's lock file, which every command holds while it runs, is no data.
std::map<std::string, std::string> Listing(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path() == dir / DataDirectoryLock::kFileName) continue;
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        std::string what = std::to_string(st.st_ino) + " " + std::to_string(st.st_mode);
        // Only a regular file has a text to compare; for a folder or a link the inode and mode
        // have to do.
        if (S_ISREG(st.st_mode)) what += " " + ReadFile(entry.path());
        out[fs::relative(entry.path(), dir).string()] = what;
    }
    return out;
}

}  // namespace

TEST_F(SaveCommand, ExportOnlyReadsTheStore) {
    PlayOnce();
    const auto healthy = Listing(data.path());
    ASSERT_EQ(Run({"save", "export", exports.str()}), 0) << output;
    EXPECT_EQ(Listing(data.path()), healthy);

    // Cut off in the middle of the JSON, so the current store cannot be parsed. The export has to
    // fall back on the previous one without repairing anything on disk.
    WriteFile(data.path() / "prefs.json", "{\"AllFileName_First\":");
    const auto damaged = Listing(data.path());
    // Makes room for the second export, as the lookup below accepts only a single file.
    fs::remove(OnlyExportIn(exports.path()));
    ASSERT_EQ(Run({"save", "export", exports.str()}), 0) << output;
    EXPECT_EQ(Listing(data.path()), damaged);
    // The previous store still holds the settings.
    EXPECT_NE(ReadFile(OnlyExportIn(exports.path())).find(R"("language":"en")"), std::string::npos);
}

TEST_F(SaveCommand, EveryCommandRefusesADataDirectoryThatDoesNotExist) {
    const fs::path missing = data.path() / "typo";
    const fs::path exportFile = exports.path() / "import.txt";
    // A valid import text, so that only the missing directory can make the import fail.
    WriteFile(exportFile, R"({"GameSetting":{"Data":1}})");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"save", "export", exports.str()},
                                                 {"save", "import", exportFile.string()},
                                                 {"save", "wipe", "--yes"}}) {
        SCOPED_TRACE(args[1]);
        ::testing::internal::CaptureStdout();
        // Called directly because Run always passes the existing data directory.
        EXPECT_EQ(RunSaveCommand(args, missing.string()), 1);
        output = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find(missing.string()), std::string::npos) << output;
        EXPECT_NE(output.find("does not exist"), std::string::npos) << output;
        // The refusal must not create the directory as a side effect.
        EXPECT_FALSE(fs::exists(missing));
    }
    EXPECT_TRUE(OnlyExportIn(exports.path()).empty());
}

// Wipe deletes the copies of both back-ends: the preference store's keys and the "File/" folder.
TEST_F(SaveCommand, WipeDeletesTheDataOfBothBackEnds) {
    PlayOnce();
    // The second round makes the previous store hold the settings as well, so a wipe that cleared
    // only the current one would be caught by the search below.
    PlayOnce();
    fs::create_directories(data.path() / "File");
    // Written by hand, since the round above stores its settings in the preference store and not
    // in this folder.
    WriteFile(data.path() / "File" / "AllFileName_First", R"({"GameSetting":null,"saveCount":1})");
    WriteFile(data.path() / "File" / "GameSetting_First", R"({"Data":{"language":"en"},"saveCount":2})");

    ASSERT_EQ(Run({"save", "wipe", "--yes"}), 0) << output;
    EXPECT_FALSE(fs::exists(data.path() / "File"));
    // Searches every file left, whatever its name, so a backup copy that survived the wipe is
    // found too.
    for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
        const std::string text = ReadFile(entry.path());
        EXPECT_EQ(text.find("GameSetting"), std::string::npos) << entry.path() << ": " << text;
        EXPECT_EQ(text.find("baseScore"), std::string::npos) << entry.path() << ": " << text;
    }
    EXPECT_FALSE(StoredSettings());
}

TEST_F(SaveCommand, AWipeOfAStoreThatCannotBeReadDeletesNothing) {
    // A folder under the store's file name cannot be read as a file, which makes the preference
    // store fail to load.
    fs::create_directories(data.path() / "prefs.json");
    fs::create_directories(data.path() / "File");
    // This copy could be deleted without trouble. It has to survive, because a wipe that cannot
    // cover both back-ends must not do half the work.
    WriteFile(data.path() / "File" / "GameSetting_First", R"({"Data":1,"saveCount":2})");
    const auto before = Listing(data.path());
    EXPECT_EQ(Run({"save", "wipe", "--yes"}), 1);
    EXPECT_TRUE(output.starts_with("wipe failed")) << output;
    EXPECT_EQ(Listing(data.path()), before);
}

}  // namespace
}  // namespace splurge::test
