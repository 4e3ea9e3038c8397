#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    std::vector<std::string> errors() const { return log_.Texts(LogType::Error); }

    fs::path file() const { return dir_ / "prefs.json"; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
    std::vector<fs::path> Entries() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    testsupport::TempDir temp_{"prefs"};
    fs::path dir_ = temp_.path();
    testsupport::LogCapture log_;
};

}  // namespace

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
    {
        Prefs p(dir_.string());
        p.SetInt("baseScore", 125);
        p.SetFloat("volume", 0.8f);
        p.SetString("GameSetting_First", "{\"a\":\"中\"}");
        p.SetInt("baseScore", -3);
        ASSERT_TRUE(p.Save());
    }
    EXPECT_EQ(Read(file()), R"({"baseScore":-3,"volume":0.8,"GameSetting_First":"{\"a\":\"\u4E2D\"}"})");
    Prefs p(dir_.string());
    EXPECT_EQ(p.GetInt("baseScore"), -3);
    EXPECT_EQ(p.GetFloat("volume"), 0.8f);
    EXPECT_EQ(p.GetString("GameSetting_First"), "{\"a\":\"中\"}");
    EXPECT_EQ(Entries(), std::vector<fs::path>{"prefs.json"});
    EXPECT_TRUE(errors().empty());
}

TEST_F(PrefsTest, FloatsAreWrittenFromTheirOwnShortestText) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.8f, "0.8"},        {2.0f, "2.0"},
                 {-0.0f, "-0.0"},      {1e20f, "1E+20"},
                 {1.5e-7f, "1.5E-07"}, {16777216.0f, "16777216.0"},
                 {1e-45f, "1E-45"},    {std::numeric_limits<float>::max(), "3.4028235E+38"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Prefs p(dir_.string());
        p.SetFloat("f", c.value);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Read(file()), std::string("{\"f\":") + c.text + "}");
        EXPECT_EQ(Prefs(dir_.string()).GetFloat("f", 99), c.value);
    }
}

TEST_F(PrefsTest, GettersOfAnotherKindGiveTheDefault) {
    Prefs p("");
    p.SetInt("i", 4);
    p.SetFloat("f", 1.5f);
    p.SetString("s", "text");
    EXPECT_EQ(p.GetInt("i", 9), 4);
    EXPECT_EQ(p.GetFloat("i", 9), 9);
    EXPECT_EQ(p.GetString("i", "d"), "d");
    EXPECT_EQ(p.GetInt("f", 9), 9);
    EXPECT_EQ(p.GetString("f", "d"), "d");
    EXPECT_EQ(p.GetInt("s", 9), 9);
    EXPECT_EQ(p.GetFloat("s", 9), 9);
    EXPECT_EQ(p.GetInt("missing"), 0);
    EXPECT_EQ(p.GetFloat("missing"), 0);
    EXPECT_EQ(p.GetString("missing"), "");

    p.SetString("i", "now a string");
    EXPECT_EQ(p.GetInt("i", 9), 9);
    EXPECT_EQ(p.GetString("i"), "now a string");
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    Prefs p(dir_.string());
    p.SetFloat("f", 1);
    p.SetFloat("f", std::numeric_limits<float>::infinity());
    p.SetFloat("g", std::nanf(""));
    EXPECT_EQ(p.GetFloat("f"), 1);
    EXPECT_FALSE(p.HasKey("g"));
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs p(dir_.string());
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    p.SetInt("c", 3);
    p.DeleteKey("b");
    p.DeleteKey("missing");
    EXPECT_FALSE(p.HasKey("b"));
    p.SetInt("b", 4);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(file()), R"({"a":1,"c":3,"b":4})");
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("a"));
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(file()), "{}");
    EXPECT_FALSE(Prefs(dir_.string()).HasKey("a"));
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideWithItsBytesIntact) {
    const char* damaged[] = {
        "not json",    "[1,2]",         "{\"a\":null}", "{\"a\":true}", "{\"a\":3000000000}",
        "{\"a\":[1]}", "{\"a\":1e300}", "{\"a\":1,",    "\xff\xfe",     "",
    };
    const std::regex asideName(R"(prefs\.json\.bad-\d{8}-\d{6}(-\d+)?)");
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        log_.Clear();
        Write(bytes);
        Prefs p(dir_.string());
        EXPECT_FALSE(p.HasKey("a"));
        const auto entries = Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_TRUE(std::regex_match(entries[0].string(), asideName)) << entries[0];
        EXPECT_EQ(Read(dir_ / entries[0]), bytes);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(entries[0].string()), std::string::npos) << errors()[0];
    }
}

TEST_F(PrefsTest, SetAsideFilesNeverReplaceEachOther) {
    for (const char* bytes : {"first", "second", "third"}) {
        Write(bytes);
        Prefs p(dir_.string());
    }
    std::vector<std::string> contents;
    for (const auto& name : Entries()) contents.push_back(Read(dir_ / name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PrefsTest, LoadedFloatsAreNormalisedAndMissingFilesAreEmptyStores) {
    {
        Prefs empty(dir_.string());
        EXPECT_FALSE(empty.HasKey("x"));
        EXPECT_TRUE(Entries().empty());
    }
    Write(R"({"f":0.800000011920929,"i":7,"s":"\u00e9"})");
    Prefs p(dir_.string());
    EXPECT_EQ(p.GetFloat("f"), 0.8f);
    EXPECT_EQ(p.GetInt("i"), 7);
    EXPECT_EQ(p.GetString("s"), "é");
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(file()), R"({"f":0.8,"i":7,"s":"\u00E9"})");
    EXPECT_TRUE(errors().empty());
}

TEST_F(PrefsTest, SaveCreatesTheDirectoryAndMemoryStoresWriteNothing) {
    const fs::path nested = dir_ / "a" / "b";
    Prefs p(nested.string());
    p.SetInt("x", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(nested / "prefs.json"), R"({"x":1})");

    Prefs memory("");
    memory.SetInt("x", 1);
    EXPECT_TRUE(memory.Save());
    EXPECT_TRUE(memory.path().empty());
    EXPECT_EQ(memory.GetInt("x"), 1);
}

TEST_F(PrefsTest, AFailedSaveIsLoggedAndLeavesNoTemporaryFile) {
    Prefs p(dir_.string());
    p.SetInt("x", 1);
    // A directory in the way of prefs.json makes the final rename fail.
    fs::create_directory(file());
    std::ofstream(file() / "keep") << "kept";
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(Entries(), std::vector<fs::path>{"prefs.json"});
    EXPECT_EQ(Read(file() / "keep"), "kept");

    std::ofstream(dir_ / "plain") << "x";
    Prefs blocked((dir_ / "plain" / "sub").string());
    blocked.SetInt("x", 1);
    EXPECT_FALSE(blocked.Save());
}

TEST_F(PrefsTest, CurrentIsTheEnginesStore) {
    EngineConfig config;
    config.dataDir = dir_.string();
    Engine engine(std::move(config));
    EXPECT_EQ(&Prefs::Current(), &engine.prefs());
    Prefs::Current().SetString("k", "v");
    EXPECT_EQ(engine.prefs().GetString("k"), "v");
}
