#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "engine/json/JsonReader.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The counter "n" of a stored file, or -1 when the file is not a store holding one.
int StoredCounter(const fs::path& path) {
    Result<JsonValue> parsed = ParseJson(Read(path));
    if (!parsed || !parsed->isObject()) return -1;
    const JsonValue* n = parsed->asObject().Find("n");
    return n && n->isInt32() ? n->asInt32() : -1;
}

bool HasTemporaries(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
    return false;
}

// Two names of one file: damage to either would take both.
bool ShareAFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

// A child process saves the store over and over, each save one step of a counter, and is killed at a
// random moment. Every time, the next start must find a whole store and a whole previous store one
// step behind it (or equal, when the kill fell between keeping the previous store and the new write),
// each a file of its own, must set nothing aside, and must remove the temporaries the kill left.
TEST(PrefsKill, AKilledSaveLeavesTheStoreAndThePreviousStoreWhole) {
    testsupport::TempDir temp("prefs-kill");
    const fs::path dir = temp.path();
    testsupport::LogCapture log;
    std::mt19937 random(20240305);
    const std::string padding(20000, 'x');  // a store of some size, so that a write takes a while

    constexpr int kRuns = 150;
    int leftTemporaries = 0, furthest = 0;
    for (int run = 0; run < kRuns; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs prefs(dir.string());
            for (int n = prefs.GetInt("n") + 1;; ++n) {
                prefs.SetInt("n", n);
                prefs.SetString("padding", padding);
                prefs.Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 8000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (HasTemporaries(dir)) ++leftTemporaries;
        ASSERT_FALSE(ShareAFile(dir / "prefs.json", dir / "prefs.json.prev")) << "run " << run;
        const int n = StoredCounter(dir / "prefs.json");
        if (fs::exists(dir / "prefs.json")) {
            ASSERT_GE(n, 1) << "run " << run << ": " << Read(dir / "prefs.json").substr(0, 40);
            if (n >= 2) {
                const int previous = StoredCounter(dir / "prefs.json.prev");
                EXPECT_TRUE(previous == n || previous == n - 1)
                    << "run " << run << ": " << n << " after " << previous;
            }
            furthest = n;
        }
        {
            Prefs restarted(dir.string());
            EXPECT_EQ(restarted.GetInt("n", -1), n < 0 ? -1 : n);
        }
        EXPECT_FALSE(HasTemporaries(dir)) << "run " << run;
        ASSERT_EQ(log.Errors(), 0) << log.Texts(LogType::Error).front();
    }
    EXPECT_GT(furthest, 1);
    std::printf("[ figures  ] %d kills, %d saves done in all, %d kills left a temporary file\n", kRuns,
                furthest, leftTemporaries);
}
