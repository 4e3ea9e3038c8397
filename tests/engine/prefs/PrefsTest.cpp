/*
 * Checks the key-value store Prefs through its files: what Save writes byte for byte, what the
 * next construction reads back, and which files remain beside prefs.json. Tests mostly save or
 * plant a file, build a new Prefs on the same directory, then compare values, directory entries
 * and logged errors. Damaged stores are renamed aside and replaced by the previous one, while
 * unreadable ones stay in place and block saving. The last tests reach the store through Engine,
 * which supplies the clock, saves on pause and provides Prefs::Current.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "support/FifoReleaser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a temporary directory of its own and captures the log. The order of the members
// matters: dir_ is initialised from temp_, so temp_ must be declared first.
class PrefsTest : public ::testing::Test {
protected:
    // An empty path would turn the stores under test into memory stores that write no file. A
    // fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    std::vector<std::string> errors() const { return log_.Texts(LogType::Error); }

    fs::path file() const { return dir_ / "prefs.json"; }
    // A file that cannot be opened reads as an empty string, so comparing with "" does not prove
    // that the file exists.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Replaces the whole content. The temporary stream closes at the end of the statement, so the
    // bytes are in the file before the next line runs.
    void Write(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
    // Lists bare names without descending into directories. The sort is needed because
    // directory_iterator promises no order.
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
        // Setting a key again replaces its value but keeps its place, so baseScore still comes
        // first in the file.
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
    // Whole floats keep a ".0", since a bare number such as 2 would load as an int and GetFloat
    // would then give its default. The sign of -0.0 is proved by the text alone, because -0.0 ==
    // 0.0 holds when the values are compared.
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
        // The default of 99 equals none of the cases, so a missing key or one of another kind
        // shows up as a mismatch.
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

    // The setter replaces the kind along with the value: the key no longer answers as an int.
    p.SetString("i", "now a string");
    EXPECT_EQ(p.GetInt("i", 9), 9);
    EXPECT_EQ(p.GetString("i"), "now a string");
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    Prefs p(dir_.string());
    p.SetFloat("f", 1);
    // A refused set leaves the earlier value 1 in place, and the refused NaN below does not create
    // its key. Each refusal logs one error.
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
    // A deleted key loses its place, so setting b again appends it after c, unlike overwriting a
    // key that is still there.
    p.SetInt("b", 4);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(file()), R"({"a":1,"c":3,"b":4})");
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("a"));
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(file()), "{}");
    EXPECT_FALSE(Prefs(dir_.string()).HasKey("a"));
}

TEST_F(PrefsTest, AFileThatCannotBeParsedIsSetAsideWithItsBytesIntact) {
    // "[1,2]" is valid JSON but no object, and the empty file counts as damaged too. In
    // "{\"a\":1," the member a is complete, yet HasKey must be false: nothing is salvaged from a
    // file that fails to parse.
    const char* damaged[] = {"not json", "[1,2]", "{\"a\":1,", "{\"a\":1,\"s\":\"tr", "\xff\xfe\x00\x01", ""};
    const std::regex asideName(R"(prefs\.json\.bad-\d{8}-\d{6}(-\d+)?)");
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        // Starts from an empty directory, or the file set aside in the round before would be
        // counted again.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        log_.Clear();
        Write(bytes);
        Prefs p(dir_.string());
        EXPECT_FALSE(p.HasKey("a"));
        const auto entries = Entries();
        // A single entry shows that the damaged file was renamed, not copied: no prefs.json is
        // left and none is written before a save.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_TRUE(std::regex_match(entries[0].string(), asideName)) << entries[0];
        EXPECT_EQ(Read(dir_ / entries[0]), bytes);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(entries[0].string()), std::string::npos) << errors()[0];
    }
}

// A member of a kind the store does not hold costs that member only; the file's original bytes are
// kept as a copy beside it, and the next save writes the cleaned store.
TEST_F(PrefsTest, AMemberOfAnotherKindIsSkippedAndTheOriginalKeptAsACopy) {
    const std::regex asideName(R"(prefs\.json\.bad-\d{8}-\d{6}(-\d+)?)");
    // The numbers are valid JSON but out of range: 3000000000 exceeds the int maximum 2147483647,
    // while 1e300 and -1e39 lie beyond the largest float, about 3.4e38.
    for (const char* odd : {"true", "null", "3000000000", "1e300", "-1e39", "[1]", "{\"x\":1}"}) {
        SCOPED_TRACE(odd);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        log_.Clear();
        const std::string bytes = std::string(R"({"i":7,"odd":)") + odd + R"(,"s":"x","f":0.5})";
        Write(bytes);
        Prefs p(dir_.string());
        EXPECT_EQ(p.GetInt("i"), 7);
        EXPECT_EQ(p.GetString("s"), "x");
        EXPECT_EQ(p.GetFloat("f"), 0.5f);
        EXPECT_FALSE(p.HasKey("odd"));

        const auto entries = Entries();
        // Unlike a file that cannot be parsed, this one stays in place. Its name is a prefix of
        // the copy's name and therefore sorts first.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0], "prefs.json");
        EXPECT_TRUE(std::regex_match(entries[1].string(), asideName)) << entries[1];
        EXPECT_EQ(Read(dir_ / entries[1]), bytes);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find("\"odd\""), std::string::npos) << errors()[0];
        EXPECT_NE(errors()[0].find(entries[1].string()), std::string::npos) << errors()[0];

        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Read(file()), R"({"i":7,"s":"x","f":0.5})");
    }
}

// The inode of a file and its number of names.
std::pair<ino_t, nlink_t> Inode(const fs::path& path) {
    // Zeroed first, so that a failed stat gives a link count of 0 and fails the checks for exactly
    // one name.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {st.st_ino, st.st_nlink};
}

TEST_F(PrefsTest, EverySaveKeepsThePreviousStoreAsASecondFile) {
    Prefs p(dir_.string());
    p.SetInt("a", 1);
    ASSERT_TRUE(p.Save());
    // The first save has no earlier store to keep, so no prefs.json.prev appears yet.
    EXPECT_EQ(Entries(), std::vector<fs::path>{"prefs.json"});
    p.SetInt("a", 2);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Entries(), (std::vector<fs::path>{"prefs.json", "prefs.json.prev"}));
    EXPECT_EQ(Read(dir_ / "prefs.json.prev"), R"({"a":1})");
    // A file of its own, which damage to prefs.json cannot reach.
    EXPECT_NE(Inode(file()).first, Inode(dir_ / "prefs.json.prev").first);
    // One name each rules out a hard link, where a write through one name would change both
    // stores.
    EXPECT_EQ(Inode(file()).second, 1u);
    EXPECT_EQ(Inode(dir_ / "prefs.json.prev").second, 1u);
    p.SetInt("a", 3);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(file()), R"({"a":3})");
    EXPECT_EQ(Read(dir_ / "prefs.json.prev"), R"({"a":2})");

    // A store read at start-up becomes the previous one at the first save.
    Prefs q(dir_.string());
    q.SetInt("a", 4);
    ASSERT_TRUE(q.Save());
    EXPECT_EQ(Read(dir_ / "prefs.json.prev"), R"({"a":3})");
    EXPECT_TRUE(errors().empty());
}

// A damaged store is set aside and the previous good one is used instead; it stays the previous one
// until a store written after it has been saved once more.
TEST_F(PrefsTest, ADamagedStoreFallsBackToThePreviousGoodOne) {
    const std::string good = R"({"a":1,"s":"first"})";
    const std::string newer = R"({"a":2,"s":"second"})";
    // The truncated case keeps nine bytes, {"a":2,"s, so the newer value 2 is still visible but
    // must not be used. The binary case passes its length of 7 because the text holds a zero byte,
    // and its literal is split because the E after \x7f would otherwise be read as another hex
    // digit.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"truncated", newer.substr(0, 9)},
                 {"binary", std::string("\x7f"
                                        "ELF\x00\x01\xfe",
                                        7)},
                 {"empty", ""},
                 {"not an object", "[1]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        log_.Clear();
        {
            Prefs p(dir_.string());
            p.SetInt("a", 1);
            p.SetString("s", "first");
            ASSERT_TRUE(p.Save());
            p.SetInt("a", 2);
            p.SetString("s", "second");
            ASSERT_TRUE(p.Save());
        }
        Write(c.bytes);
        {
            Prefs p(dir_.string());
            EXPECT_EQ(p.GetInt("a"), 1);
            EXPECT_EQ(p.GetString("s"), "first");
            ASSERT_EQ(errors().size(), 1u);
            // The single error must also name the file the values were taken from.
            EXPECT_NE(errors()[0].find("prefs.json.prev"), std::string::npos) << errors()[0];
        }
        const auto entries = Entries();
        // Loading the fallback writes no new prefs.json: until the first save there are just the
        // file set aside and the previous store.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_TRUE(entries[0].string().starts_with("prefs.json.bad-")) << entries[0];
        EXPECT_EQ(Read(dir_ / entries[0]), c.bytes);
        EXPECT_EQ(entries[1], "prefs.json.prev");

        // Killed before its first save, the next start still finds the previous store.
        Prefs p(dir_.string());
        EXPECT_EQ(p.GetString("s"), "first");
        p.SetInt("a", 5);
        // There is no prefs.json at this point, so this save has nothing to move into the previous
        // place and the good store stays there.
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Read(dir_ / "prefs.json.prev"), good);
        // Nothing has changed since the last save, yet saving again still makes the store with a =
        // 5 the previous one.
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Read(dir_ / "prefs.json.prev"), R"({"a":5,"s":"first"})");
    }
}

// A wipe leaves no copy of the old keys on disk, the previous store included.
TEST_F(PrefsTest, DeleteAllDropsThePreviousStoreAtTheNextSave) {
    Prefs p(dir_.string());
    p.SetInt("a", 1);
    ASSERT_TRUE(p.Save());
    // The second save is what creates prefs.json.prev, so the wipe has something to remove.
    ASSERT_TRUE(p.Save());
    ASSERT_TRUE(fs::exists(dir_ / "prefs.json.prev"));
    p.DeleteAll();
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Entries(), std::vector<fs::path>{"prefs.json"});
    EXPECT_EQ(Read(file()), "{}");
    // From here the rotation works as usual again, and the previous store it keeps is the wiped
    // one.
    p.SetInt("b", 2);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(dir_ / "prefs.json.prev"), "{}");
}

// A read-only store reads what a normal one would and changes no file.
TEST_F(PrefsTest, AReadOnlyStoreChangesNoFile) {
    {
        Prefs p(dir_.string());
        p.SetInt("a", 1);
        ASSERT_TRUE(p.Save());
        ASSERT_TRUE(p.Save());
    }
    // Plants the two things a normal start would act on: a damaged store it would set aside and a
    // leftover temporary file it would remove.
    Write(R"({"a":)");
    std::ofstream(dir_ / "prefs.json.tmp-Ab1Cd2") << "x";
    const auto before = Entries();
    Prefs p(dir_.string(), PrefsOptions{.readOnly = true});
    EXPECT_EQ(p.GetInt("a"), 1);
    EXPECT_FALSE(p.saving());
    // The setter is called so that Save has a change to write, and it must still return false.
    p.SetInt("a", 2);
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(Entries(), before);
    // Entries compares names alone, so the content of the damaged file is checked separately.
    EXPECT_EQ(Read(file()), R"({"a":)");
}

// A store that exists but cannot be read for another reason than its content is never set aside nor
// replaced: the game goes on with the previous store in memory and saves nothing.
TEST_F(PrefsTest, AStoreThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
    for (const char* kind : {"directory", "fifo"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        // Writes the store, copies it to the previous name and removes the original, which leaves
        // the value 1 reachable through prefs.json.prev alone.
        Write(R"({"a":1})");
        fs::copy_file(file(), dir_ / "prefs.json.prev");
        fs::remove(file());
        if (std::string(kind) == "directory") {
            fs::create_directory(file());
            std::ofstream(file() / "keep") << "kept";
        } else {
            ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
        }
        log_.Clear();
        {
            // Must be set up before the store is built: a plain open of a FIFO for reading waits
            // until some writer opens it.
            testsupport::FifoReleaser releaser(file().string());
            Prefs p(dir_.string());
            EXPECT_EQ(p.GetInt("a"), 1);
            p.SetInt("a", 2);
            EXPECT_FALSE(p.Save());
            // Counted after the refused Save, so the error comes from loading and the refusal adds
            // no second one.
            ASSERT_EQ(errors().size(), 1u);
            EXPECT_NE(errors()[0].find("without saving"), std::string::npos) << errors()[0];
        }
        EXPECT_EQ(Entries(), (std::vector<fs::path>{"prefs.json", "prefs.json.prev"}));
        EXPECT_EQ(Read(dir_ / "prefs.json.prev"), R"({"a":1})");
        if (std::string(kind) == "directory")
            EXPECT_EQ(Read(file() / "keep"), "kept");
        else
            EXPECT_TRUE(fs::is_fifo(file()));
    }
}

TEST_F(PrefsTest, AStoreWithoutReadPermissionIsLeftAloneAndNothingIsSaved) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop reads by root";
    Write(R"({"a":1})");
    // The directory stays writable, so a rename would still succeed. The file remains because the
    // store chooses to leave it, not because the system protects it.
    fs::permissions(file(), fs::perms::owner_write);
    Prefs p(dir_.string());
    // There is no previous store to fall back to, so the game starts with no keys.
    EXPECT_FALSE(p.HasKey("a"));
    p.SetInt("a", 2);
    EXPECT_FALSE(p.Save());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("without saving"), std::string::npos) << errors()[0];
    EXPECT_EQ(Entries(), std::vector<fs::path>{"prefs.json"});
    // Read access must come back before the test itself can compare the bytes.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(file()), R"({"a":1})");
}

TEST_F(PrefsTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheNextStart) {
    Write(R"({"a":1})");
    // Leftovers of all three kinds of file are removed: the store, its previous version and a file
    // set aside.
    for (const char* name :
         {"prefs.json.tmp-Ab1Cd2", "prefs.json.prev.tmp-XyZ789", "prefs.json.bad-20240101-000000.tmp-q1w2e3"})
        std::ofstream(dir_ / name) << "{\"a\":";
    // These must survive: a finished file set aside, another file's temporary, and a name that
    // merely begins with prefs.json.
    for (const char* name : {"prefs.json.bad-20240101-000000", "notes.tmp-123456", "prefs.jsonx"})
        std::ofstream(dir_ / name) << "other";
    Prefs p(dir_.string());
    EXPECT_EQ(p.GetInt("a"), 1);
    EXPECT_EQ(Entries(), (std::vector<fs::path>{"notes.tmp-123456", "prefs.json",
                                                "prefs.json.bad-20240101-000000", "prefs.jsonx"}));
}

TEST_F(PrefsTest, TheSetAsideNameIsStampedByTheEnginesClock) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    Write("damaged");
    EngineConfig config;
    config.dataDir = dir_.string();
    config.clock = std::make_unique<SimulatedClock>(1709647629, nullptr);  // 2024-03-05 14:07:09 UTC
    // The config is moved because it owns the clock through a unique_ptr. Building the engine
    // already loads the store, so the damaged file has its new name by the next line.
    Engine engine(std::move(config));
    EXPECT_EQ(Entries(), std::vector<fs::path>{"prefs.json.bad-20240305-140709"});
}

TEST_F(PrefsTest, SetAsideFilesNeverReplaceEachOther) {
    // The rounds follow each other so quickly that their time stamps can be equal, and the names
    // must differ even then.
    for (const char* bytes : {"first", "second", "third"}) {
        Write(bytes);
        Prefs p(dir_.string());
    }
    std::vector<std::string> contents;
    for (const auto& name : Entries()) contents.push_back(Read(dir_ / name));
    // Sorted by content, because the order of the names need not follow the order of writing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PrefsTest, LoadedFloatsAreNormalisedAndMissingFilesAreEmptyStores) {
    {
        Prefs empty(dir_.string());
        EXPECT_FALSE(empty.HasKey("x"));
        EXPECT_TRUE(Entries().empty());
    }
    // The long number is the float 0.8f written out as a double. Loading narrows it to that float,
    // so the next save writes 0.8. The escape is read in lower-case hex and written back in upper
    // case.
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
    // Neither level exists yet, so Save has to create both.
    const fs::path nested = dir_ / "a" / "b";
    Prefs p(nested.string());
    p.SetInt("x", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Read(nested / "prefs.json"), R"({"x":1})");

    Prefs memory("");
    memory.SetInt("x", 1);
    // A store with an empty path reports success although it has no file to write.
    EXPECT_TRUE(memory.Save());
    EXPECT_TRUE(memory.path().empty());
    EXPECT_EQ(memory.GetInt("x"), 1);
}

TEST_F(PrefsTest, AFailedSaveIsLoggedAndLeavesNoTemporaryFile) {
    // The store is built before the obstacle exists. Had the directory been there at loading,
    // saving would be off from the start and the rename would never be tried.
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
    // "plain" is a regular file, so no directory can be created beneath it and the save fails
    // before any store file can be written.
    Prefs blocked((dir_ / "plain" / "sub").string());
    blocked.SetInt("x", 1);
    EXPECT_FALSE(blocked.Save());
}

TEST_F(PrefsTest, ASetOrDeletedKeyIsUnsavedUntilTheNextSave) {
    Prefs p(dir_.string());
    EXPECT_FALSE(p.unsaved());
    p.SetInt("a", 1);
    EXPECT_TRUE(p.unsaved());
    ASSERT_TRUE(p.Save());
    EXPECT_FALSE(p.unsaved());
    for (auto change :
         std::vector<std::function<void()>>{[&] { p.SetFloat("f", 1); }, [&] { p.SetString("s", "x"); },
                                            [&] { p.DeleteKey("a"); }, [&] { p.DeleteAll(); }}) {
        // The order matters: a still exists when DeleteKey runs, because DeleteAll comes last. The
        // save at the end of each round clears the flag for the next change.
        change();
        EXPECT_TRUE(p.unsaved());
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.unsaved());
    }
}

// A paused application may be killed without another word: the pause saves what changed.
TEST_F(PrefsTest, APauseOfTheApplicationSavesTheChangedStore) {
    EngineConfig config;
    config.dataDir = dir_.string();
    Engine engine(std::move(config));
    engine.prefs().SetFloat("baseScore", 41.5f);
    engine.NotifyApplicationPause(true);
    EXPECT_EQ(Read(file()), R"({"baseScore":41.5})");
    // This change is still unsaved at the resume, so a save there would show up as a teach member
    // in the file.
    engine.prefs().SetInt("teach", 1);
    engine.NotifyApplicationPause(false);
    EXPECT_EQ(Read(file()), R"({"baseScore":41.5})") << "a resume saves nothing";
}

TEST_F(PrefsTest, CurrentIsTheEnginesStore) {
    EngineConfig config;
    config.dataDir = dir_.string();
    Engine engine(std::move(config));
    // Compares addresses: Current must be the very store the engine holds, not another one reading
    // the same directory.
    EXPECT_EQ(&Prefs::Current(), &engine.prefs());
    Prefs::Current().SetString("k", "v");
    EXPECT_EQ(engine.prefs().GetString("k"), "v");
}
