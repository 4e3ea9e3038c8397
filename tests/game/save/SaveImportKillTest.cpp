/*
 * Runs real imports in a forked child, kills them with SIGKILL and checks what a restart then
 * finds. SetUp builds one pristine data tree that serves both back-ends. Each run copies that tree
 * over the working directory, starts an import, sleeps for a random part of the measured import
 * time, then kills and reaps the child. The parent reopens the back-end on the same directory and
 * compares the snapshot with two references, one taken before an import and one after a complete
 * import.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/Prefs.h"
#include "game/save/FileSavingMethod.h"

namespace splurge::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// What the next start finds in storage: stored name → text.
using Snapshot = std::map<std::string, std::string>;

const std::map<std::string, std::string> kOldCopies = {
    {"AllFileName_First", R"({"GameSetting":null,"AD":null,"saveCount":1})"},
    {"GameSetting_First", R"({"Data":{"language":"en"},"saveCount":2})"},
    {"AD_First", R"({"Data":"old","saveCount":3})"},
};

// An import run in a child process that is killed at a random moment, many times over. After
// every kill the next start must find storage exactly as it was before the import or exactly as a
// whole import leaves it, with no temporary file or folder left over.
class SaveImportKill : public ::testing::TestWithParam<SavingMethod> {
protected:
    void SetUp() override {
        fs::create_directories(pristine / "File");
        engine::JsonObject prefs;
        prefs.Set("baseScore", 12);
        for (const auto& [name, text] : kOldCopies) {
            prefs.Set(name, text);
            WriteFile(pristine / "File" / name, text);
        }
        WriteFile(pristine / "prefs.json", engine::ToJson(engine::JsonValue(prefs)));

        engine::JsonObject files;
        for (int f = 0; f < 4; ++f) {
            engine::JsonObject file;
            for (int k = 0; k < 5; ++k) file.Set("Key" + std::to_string(k), f * 10 + k);
            files.Set("File" + std::to_string(f), std::move(file));
        }
        WriteFile(exportFile, engine::ToJson(engine::JsonValue(files)));
    }

    // Deleting first is needed twice over: fs::copy without an overwrite option fails on files
    // that exist, and temporaries of the last kill would stay in the tree.
    void Restore() const {
        fs::remove_all(data);
        fs::copy(pristine, data, fs::copy_options::recursive);
    }
    // Forks a child that starts as `save import` does and then imports; returns once the child is
    // about to import, so that the kills fall inside the import itself.
    pid_t StartImport() const {
        int ready[2];
        if (::pipe(ready) != 0) return -1;
        const pid_t child = ::fork();
        // The parent closes its write end before it reads. If it kept that end open, a child that
        // died before sending its byte would leave read waiting forever; this way read returns 0
        // and the child is reaped here.
        if (child != 0) {
            ::close(ready[1]);
            char byte = 0;
            if (child < 0 || ::read(ready[0], &byte, 1) != 1) ::waitpid(child, nullptr, 0);
            ::close(ready[0]);
            return child;
        }
        ::close(ready[0]);
        engine::Engine engine(DataDirConfig(data.string()));
        SaveManager save;
        save.savingMethod = GetParam();
        save.Init();
        // _exit skips destructors and exit handlers, so the child does not flush stdio buffers
        // inherited from the parent, and status 0 means that ImportData itself reported success.
        if (::write(ready[1], "r", 1) != 1) ::_exit(3);
        ::_exit(save.ImportData(exportFile.string()) ? 0 : 1);
    }
    bool Leftovers() const {
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            // The dot matters: the folder File and copies such as File0_First do not match.
            if (name.find(".tmp-") != std::string::npos || name.starts_with("File.")) return true;
        }
        return false;
    }
    // Starts the back-end as the game would, then reads what it holds.
    Snapshot Restarted() const {
        Snapshot out;
        if (GetParam() == SavingMethod::PlayerPrefs) {
            // Built only for what its constructor does to the directory, so it has to come before
            // the read.
            engine::Prefs prefs(data.string());
            out["prefs.json"] = ReadFile(data / "prefs.json");
        } else {
            FileSavingMethod files(data.string());
            if (fs::exists(data / "File"))
                for (const auto& entry : fs::directory_iterator(data / "File"))
                    out[entry.path().filename().string()] = ReadFile(entry.path());
        }
        return out;
    }

    TempDir root;
    const fs::path data = root.path() / "data";
    const fs::path pristine = root.path() / "pristine";
    const fs::path exportFile = root.path() / "import.scsavedata";
    LogCapture log;
};

TEST_P(SaveImportKill, AKilledImportLeavesTheOldOrTheNewDataWhole) {
    Restore();
    const Snapshot before = Restarted();
    // The import's length: the median of a few whole runs.
    int status = 0;
    std::vector<long long> lengths;
    for (int i = 0; i < 5; ++i) {
        Restore();
        const pid_t child = StartImport();
        // The clock starts after the child's ready byte, so start-up is not measured. Of the five
        // sorted lengths the middle one, lengths[2], is used, which a single slow run hardly
        // shifts.
        const Clock::time_point start = Clock::now();
        ::waitpid(child, &status, 0);
        lengths.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::sort(lengths.begin(), lengths.end());
    const long long whole = lengths[lengths.size() / 2];
    // Reads the tree that the last timed run left, so no Restore may come in between.
    const Snapshot after = Restarted();
    // With equal references every kill would count as old data and the test would prove nothing.
    ASSERT_NE(before, after);

    constexpr int kRuns = 150;
    std::mt19937 random(20240305);
    int sawOld = 0, sawNew = 0, finished = 0, leftovers = 0;
    for (int run = 0; run < kRuns; ++run) {
        Restore();
        const pid_t child = StartImport();
        ASSERT_GT(child, 0);
        // The delay runs from 0 to six fifths of the median: for 1000 us the modulus is 1201,
        // giving 0 to 1200. The tail past the median gives some imports time to finish.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (whole * 6 / 5 + 1)));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        // Until waitpid the child's pid cannot be reused, and SIGKILL does nothing to a child that
        // has already ended, so a normal exit status shows that the import was over before the
        // kill.
        if (WIFEXITED(status)) ++finished;
        // Before the restart temporaries are allowed and only counted; after Restarted the same
        // check has to find none.
        if (Leftovers()) ++leftovers;

        const Snapshot found = Restarted();
        if (found == before) {
            ++sawOld;
        } else if (found == after) {
            ++sawNew;
        } else {
            ADD_FAILURE() << "run " << run << ": storage is neither the old nor the new data";
            for (const auto& [name, text] : found) std::printf("  %s = %s\n", name.c_str(), text.c_str());
            break;
        }
        EXPECT_FALSE(Leftovers()) << "run " << run;
    }
    EXPECT_EQ(sawOld + sawNew, kRuns);
    std::printf(
        "[ figures  ] a whole import takes %lld us; %d kills: %d left the old data, %d the new "
        "(%d of them after the import had ended), %d left temporaries for the next start\n",
        whole, kRuns, sawOld, sawNew, finished, leftovers);
}

INSTANTIATE_TEST_SUITE_P(SaveBackEnds, SaveImportKill,
                         ::testing::Values(SavingMethod::PlayerPrefs, SavingMethod::FileSaving),
                         [](const auto& info) {
                             return info.param == SavingMethod::PlayerPrefs ? "PlayerPrefs" : "FileSaving";
                         });

}  // namespace
}  // namespace splurge::test
