#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HeadlessGame.h"
#include "engine/json/JsonReader.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

namespace fs = std::filesystem;

// Runs the game headless on `dataDir` with a script, as `splurge --headless --script FILE` does.
int RunGame(const fs::path& dataDir, const std::string& script) {
    fs::create_directories(dataDir.parent_path());
    fs::path file = dataDir.parent_path() / "script.txt";
    std::ofstream(file) << script;
    return RunHeadlessGame(dataDir, file).status;
}

engine::JsonValue ReadPrefs(const fs::path& dataDir) {
    std::ifstream f(dataDir / "prefs.json");
    std::stringstream ss;
    ss << f.rdbuf();
    auto json = engine::ParseJson(ss.str());
    EXPECT_TRUE(json) << json.error();
    return json ? *json : engine::JsonValue();
}

std::string Member(const engine::JsonValue& prefs, const char* key) {
    const engine::JsonValue* v = prefs.isObject() ? prefs.asObject().Find(key) : nullptr;
    return v && v->isString() ? v->asString() : "<missing>";
}

TEST(FirstStart, PrefsFileHoldsTheIndexAndTheDefaultSettingsAndASecondStartReadsThem) {
    fs::path root = fs::temp_directory_path() / ("splurge-first-start-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::path data = root / "data";
    ASSERT_EQ(RunGame(data, "wait 1\nquit\n"), 0);

    engine::JsonValue prefs = ReadPrefs(data);
    EXPECT_EQ(Member(prefs, "AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");
    const std::string defaults =
        R"({"soundVolume":0.5,"musicVolume":0.5,"language":"cn","resolution":2,"targetFps":60,)"
        R"("openScreenEffect":true,"shake":false,"inputTransparent":0.800000011920929,"inputSize":0.5,)"
        R"("inputPosition":0.5,"alreadySetLanguage":false,"OnRefreshSettingEvent":null,)"
        R"("vibration":false,"cameraShake":true,"showFrameTime":false,"fullscreen":false})";
    EXPECT_EQ(Member(prefs, "GameSetting_First"), R"({"Data":)" + defaults + R"(,"saveCount":2})");

    // The second start reads both copies and saves the record over the copy it read.
    ASSERT_EQ(RunGame(data, "frames 1\n"), 0);
    prefs = ReadPrefs(data);
    EXPECT_EQ(Member(prefs, "AllFileName_First"), R"({"GameSetting":null,"saveCount":1})");
    EXPECT_EQ(Member(prefs, "GameSetting_First"), R"({"Data":)" + defaults + R"(,"saveCount":3})");
    EXPECT_EQ(Member(prefs, "GameSetting_Second"), "<missing>");
    fs::remove_all(root);
}

// The data directory and its folders are made for their owner only, even by a game started under
// a umask that lets everyone write (the file back-end's folder here).
TEST(FirstStart, TheDataDirectoryAndItsFoldersAreTheOwnersAloneWhateverTheUmask) {
    testsupport::TempDir root("splurge-first-start");
    const fs::path data = root.path() / "new" / "data";
    const mode_t previous = ::umask(0);
    ::setenv("SPLURGE_SAVING_METHOD", "FileSaving", 1);
    const int status = RunGame(data, "wait 1\nquit\n");
    ::unsetenv("SPLURGE_SAVING_METHOD");
    ::umask(previous);
    ASSERT_EQ(status, 0);
    for (const fs::path& dir : {data, data / "File"}) {
        struct stat st {};
        ASSERT_EQ(::stat(dir.c_str(), &st), 0) << dir;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << dir;
    }
}

}  // namespace
}  // namespace splurge
