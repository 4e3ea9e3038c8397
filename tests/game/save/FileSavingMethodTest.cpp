/*
 * Exercises a store that keeps each saved text as one file in a "File" folder, working on a real
 * temporary directory. Save only queues a text for a background writer; Load, Delete and
 * StoredNames let the queue finish first, so a test flushes only before it looks at the disk
 * itself. A batch holds its changes back until the commit swaps in a new folder, and a new store
 * first tidies what an interrupted batch left. Where thread, order or failure matters, a recording
 * writer sits between store and disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/prefs/AtomicFile.h"
#include "game/save/FileSavingMethod.h"

namespace splurge::test {
namespace {

using engine::LogType;
namespace fs = std::filesystem;

// Writes through the real writer and records who wrote what; the first write waits for a gate, so
// that a test can queue several writes before the writer takes the next one.
class RecordingWriter {
public:
    // The thread is kept to tell whether several writes came from the same writer.
    struct Write {
        std::thread::id thread;
        std::string name, text;
    };

    // The function captures this object, so the recorder must outlive the store. The tests declare
    // it first, which means the store is destroyed before it.
    FileSavingMethod::WriteFunction Function() {
        return [this](const std::string& path, std::string_view text) -> engine::Status {
            // Waits before taking the mutex, so the test can still read the records while a write
            // is held up. Once the gate is open, later waits return at once.
            gateOnce_.wait();
            const std::string name = fs::path(path).filename().string();
            {
                std::lock_guard lock(mutex_);
                // Recorded before the failure is decided, so a failed write appears in the list as
                // well.
                writes_.push_back({std::this_thread::get_id(), name, std::string(text)});
            }
            // Matched by file name and not by path, so the name fails in whichever folder the
            // store writes it to.
            if (name == failing) return engine::Status::Failure("disk full");
            return engine::WriteFileAtomically(path, text);
        };
    }
    // To be called once per recorder, as a second set_value throws. Without it the first write
    // never returns, and neither does a Flush.
    void Open() { gate_.set_value(); }
    // Returns a copy made under the lock, because the writer thread may still be adding entries.
    std::vector<Write> writes() const {
        std::lock_guard lock(mutex_);
        return writes_;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Write& w : writes()) out.push_back(w.name);
        return out;
    }

    // Read on the writer thread without the lock, so it has to be set before the first Save.
    std::string failing;

private:
    std::promise<void> gate_;
    // Initialised from the promise, so it must stay declared after it. It is shared because every
    // write waits on it, while a plain future can be read only once.
    std::shared_future<void> gateOnce_ = gate_.get_future().share();
    mutable std::mutex mutex_;
    std::vector<Write> writes_;
};

class FileSavingMethodTest : public ::testing::Test {
protected:
    fs::path Folder() const { return dir.path() / "File"; }

    TempDir dir;
    LogCapture log;
};

TEST_F(FileSavingMethodTest, LoadGivesNothingForANeverSavedNameAndStripsAByteOrderMark) {
    FileSavingMethod store(dir.str());
    EXPECT_EQ(store.filePath, dir.str() + "/File/");
    // Two layers: the outer result says whether reading worked, the inner optional whether the
    // name was ever saved.
    EXPECT_EQ(*store.Load("Never"), std::nullopt);
    // The folder exists although nothing was saved, and the files written by hand below rely on
    // that.
    EXPECT_TRUE(fs::is_directory(Folder()));

    WriteFile(Folder() / "Empty", "");
    // The three bytes EF BB BF are the UTF-8 byte order mark. The last escape ends at the brace,
    // which is not a hex digit.
    WriteFile(Folder() / "Marked", "\xEF\xBB\xBF{\"a\":1}");
    // An empty file is a saved empty text, not a missing one.
    EXPECT_EQ(*store.Load("Empty"), std::optional<std::string>(""));
    EXPECT_EQ(*store.Load("Marked"), std::optional<std::string>("{\"a\":1}"));

    // A folder under the name exists but cannot be read as a file, so Load must report a failure
    // instead of "never saved".
    fs::create_directory(Folder() / "Folder");
    EXPECT_FALSE(store.Load("Folder"));
}

TEST_F(FileSavingMethodTest, OneWriterWritesInCallOrderThenEndsAndTheNextSaveStartsAnother) {
    RecordingWriter writer;
    FileSavingMethod store(dir.str(), writer.Function());
    store.Save("A", "a1");
    store.Save("B", "b");
    store.Save("A", "a2");
    // Certain to hold, because the closed gate keeps the first write from finishing.
    EXPECT_TRUE(store.writing());
    writer.Open();
    store.Flush();

    const std::vector<RecordingWriter::Write> writes = writer.writes();
    // Both writes of A are carried out: a queued text is not dropped for a newer one, and the call
    // order makes "a2" the final content.
    ASSERT_EQ(writer.names(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(writes[1].thread, writes[0].thread);
    EXPECT_EQ(writes[2].thread, writes[0].thread);
    EXPECT_NE(writes[0].thread, std::this_thread::get_id());
    EXPECT_FALSE(store.writing());
    EXPECT_EQ(ReadFile(Folder() / "A"), "a2");
    EXPECT_EQ(ReadFile(Folder() / "B"), "b");

    // The first writer has ended by now, so this save needs a new one. The gate stays open and
    // does not delay it.
    store.Save("C", "c");
    store.Flush();
    EXPECT_EQ(writer.names().back(), "C");
    EXPECT_EQ(ReadFile(Folder() / "C"), "c");
}

TEST_F(FileSavingMethodTest, AFailedWriteIsLoggedAndEndsTheWriterAndTheNextSaveCarriesOn) {
    RecordingWriter writer;
    writer.failing = "Bad";
    FileSavingMethod store(dir.str(), writer.Function());
    store.Save("Bad", "x");
    store.Save("Queued", "q");
    writer.Open();
    // Waits only for the writer to end, so that the queue can be examined as the failure left it.
    store.WaitForWriter();

    EXPECT_FALSE(store.writing());
    // The failed text has left the queue and "Queued" is still in it.
    EXPECT_EQ(store.pending(), 1u);
    EXPECT_TRUE(log.Has(LogType::Error, (Folder() / "Bad").string() + "文件写入失败"));
    EXPECT_FALSE(fs::exists(Folder() / "Queued"));

    store.Save("Later", "l");
    store.Flush();
    // The new writer begins with the entry left over and then takes the new one. "Bad" appears
    // once: a failed write is not tried again.
    EXPECT_EQ(writer.names(), (std::vector<std::string>{"Bad", "Queued", "Later"}));
    EXPECT_EQ(ReadFile(Folder() / "Queued"), "q");
    EXPECT_EQ(ReadFile(Folder() / "Later"), "l");
    EXPECT_FALSE(fs::exists(Folder() / "Bad"));
}

TEST_F(FileSavingMethodTest, AWriteIntoAnUnusableDirectoryFailsAndIsLogged) {
    // A plain file where the data directory should be, so no folder can be created below it.
    const fs::path notADirectory = dir.path() / "plain";
    WriteFile(notADirectory, "");
    FileSavingMethod store(notADirectory.string());
    store.Save("A", "a");
    store.Flush();
    EXPECT_TRUE(log.Has(LogType::Error, store.filePath + "A文件写入失败"));
    // Reading and deleting fail here as well; an unusable directory is not passed off as a missing
    // file.
    EXPECT_FALSE(store.Load("A"));
    EXPECT_FALSE(store.Delete("A"));
}

// The copy is replaced by a new file: a reader of the old one still sees it whole, and no temporary
// file is left behind.
TEST_F(FileSavingMethodTest, ACopyIsReplacedWholeNeverRewrittenInPlace) {
    FileSavingMethod store(dir.str());
    store.Save("GameSetting_First", R"({"Data":1,"saveCount":1})");
    store.Flush();
    // The open stream stays bound to the file it opened, even after another file takes over the
    // name. Rewriting in place would change what it reads below.
    std::ifstream oldCopy(Folder() / "GameSetting_First", std::ios::binary);

    const std::string next = R"({"Data":{"language":"中文"},"saveCount":2})";
    store.Save("GameSetting_First", next);
    store.Flush();
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(oldCopy)), std::istreambuf_iterator<char>()),
              R"({"Data":1,"saveCount":1})");
    EXPECT_EQ(ReadFile(Folder() / "GameSetting_First"), next);
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(Folder()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, (std::vector<std::string>{"GameSetting_First"}));
}

TEST_F(FileSavingMethodTest, QueuedWritesAreDoneBeforeReadsDeletesAndTheEndOfTheBackEnd) {
    {
        FileSavingMethod store(dir.str());
        // Fifty entries make it likely that the queue is still busy when Delete and Load are
        // called.
        for (int i = 0; i < 50; ++i) store.Save("N" + std::to_string(i), std::to_string(i));
        store.Save("Gone", "g");
        // The queued write of "Gone" has to be done before the removal, or it would bring the file
        // back later. The check after the block looks for that.
        ASSERT_TRUE(store.Delete("Gone"));
        EXPECT_FALSE(fs::exists(Folder() / "Gone"));
        store.Save("Read", "r");
        EXPECT_EQ(*store.Load("Read"), std::optional<std::string>("r"));
        // No Flush follows: the destructor at the end of the block has to write these.
        for (int i = 0; i < 50; ++i) store.Save("M" + std::to_string(i), std::to_string(i));
    }
    EXPECT_FALSE(fs::exists(Folder() / "Gone"));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ReadFile(Folder() / ("N" + std::to_string(i))), std::to_string(i));
        EXPECT_EQ(ReadFile(Folder() / ("M" + std::to_string(i))), std::to_string(i));
    }
}

TEST_F(FileSavingMethodTest, DeleteOfAMissingFileLogsItsFullPath) {
    FileSavingMethod store(dir.str());
    // A missing file counts as success, since the wanted state is already reached. It leaves a
    // plain log line, not an error.
    EXPECT_TRUE(store.Delete("Missing"));
    EXPECT_TRUE(log.Has(LogType::Log, store.filePath + "Missing文件不存在"));
}

TEST_F(FileSavingMethodTest, DeletAllRemovesTheFolderTreeButNeverFollowsALink) {
    FileSavingMethod store(dir.str());
    EXPECT_TRUE(store.DeletAll());  // no folder yet
    EXPECT_EQ(log.Errors(), 0);

    const fs::path outside = dir.path() / "outside";
    fs::create_directories(outside);
    WriteFile(outside / "keep", "k");
    store.Save("A", "a");
    store.Flush();
    fs::create_directories(Folder() / "nested" / "deeper");
    WriteFile(Folder() / "nested" / "deeper" / "f", "f");
    // Lies inside the tree to be removed but points outside it. Removing the link itself is right;
    // descending through it would delete "keep".
    fs::create_directory_symlink(outside, Folder() / "link");

    ASSERT_TRUE(store.DeletAll());
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_EQ(ReadFile(outside / "keep"), "k");

    // The wipe took the folder too, so the next save has to create it again.
    store.Save("B", "b");
    store.Flush();
    EXPECT_EQ(ReadFile(Folder() / "B"), "b");
}

TEST_F(FileSavingMethodTest, NamesThatWouldLeaveTheFolderAreRefused) {
    FileSavingMethod store(dir.str());
    // The empty name would mean the folder itself and ".." its parent, while the other two lead to
    // a different folder.
    for (const std::string name : {"../escape", "a/b", "", ".."}) {
        store.Save(name, "x");
        EXPECT_FALSE(store.Load(name)) << name;
        EXPECT_FALSE(store.Delete(name)) << name;
    }
    store.Flush();
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
    // Save returns nothing, so its refusal shows only in the log: four names, four lines. Load and
    // Delete report theirs through the result.
    EXPECT_EQ(log.Count(LogType::Error, "FileSavingMethod: not saved"), 4);
}

// Every entry under `root`, with the text of each file ("<dir>" for a folder).
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    // A missing root gives an empty map, where the directory iterator would throw.
    if (!fs::exists(root)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        out[fs::relative(entry.path(), root).string()] =
            entry.is_directory() ? "<dir>" : ReadFile(entry.path());
    return out;
}

TEST_F(FileSavingMethodTest, StoredNamesListsTheFilesSortedWithoutTemporariesOrFolders) {
    FileSavingMethod store(dir.str());
    EXPECT_EQ(*store.StoredNames(), std::vector<std::string>{});
    store.Save("B_First", "b");
    store.Save("A_Second", "a");
    fs::create_directories(Folder() / "sub");
    // Saved as B, then A, and without a flush: listing waits for the queue and sorts the names.
    EXPECT_EQ(*store.StoredNames(), (std::vector<std::string>{"A_Second", "B_First"}));
    // A temporary file is told by ".tmp-" followed by six characters after the name.
    WriteFile(Folder() / "B_First.tmp-a1B2c3", "b");
    EXPECT_EQ(*store.StoredNames(), (std::vector<std::string>{"A_Second", "B_First"}));
}

// Nothing of a batch reaches the disk before its commit, which swaps in a whole new folder.
TEST_F(FileSavingMethodTest, ABatchReplacesTheWholeFolderAtItsCommit) {
    FileSavingMethod store(dir.str());
    store.Save("A", "a");
    store.Save("B", "b");
    store.BeginBatch();
    ASSERT_TRUE(store.DeletAll());
    store.Save("C", "c");
    store.Save("D", "d");
    ASSERT_TRUE(store.Delete("D"));
    // The wipe already removed A from the batch's view, so this logs it as missing although its
    // file is still on disk.
    ASSERT_TRUE(store.Delete("A"));
    EXPECT_TRUE(log.Has(LogType::Log, store.filePath + "A文件不存在"));
    // Reads during a batch answer from the pending state: C is there, B is wiped, and D was saved
    // and deleted again.
    EXPECT_EQ(*store.Load("C"), std::optional<std::string>("c"));
    EXPECT_EQ(*store.Load("B"), std::nullopt);
    EXPECT_EQ(*store.StoredNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(Tree(Folder()), (std::map<std::string, std::string>{{"A", "a"}, {"B", "b"}}));

    ASSERT_TRUE(store.CommitBatch());
    // Listed from the data directory, so a leftover "File.new" or "File.old" would show up too.
    EXPECT_EQ(Tree(dir.path()), (std::map<std::string, std::string>{{"File", "<dir>"}, {"File/C", "c"}}));

    // Without a wipe, a batch changes the files it names and keeps the others.
    store.BeginBatch();
    store.Save("E", "e");
    ASSERT_TRUE(store.Delete("C"));
    store.Save("F", "f");
    EXPECT_EQ(*store.StoredNames(), (std::vector<std::string>{"E", "F"}));
    ASSERT_TRUE(store.CommitBatch());
    EXPECT_EQ(Tree(Folder()), (std::map<std::string, std::string>{{"E", "e"}, {"F", "f"}}));
    store.Save("G", "g");
    store.Flush();
    EXPECT_EQ(ReadFile(Folder() / "G"), "g");
}

TEST_F(FileSavingMethodTest, ABatchWhoseCommitFailsLeavesTheOldFolder) {
    RecordingWriter writer;
    // Opened at the start, since timing plays no part here; a closed gate would block the commit.
    writer.Open();
    writer.failing = "C";
    FileSavingMethod store(dir.str(), writer.Function());
    store.Save("A", "a");
    store.BeginBatch();
    ASSERT_TRUE(store.DeletAll());
    store.Save("B", "b");
    store.Save("C", "c");
    EXPECT_FALSE(store.CommitBatch());
    // The old folder is whole, and the half-built new one is gone as well.
    EXPECT_EQ(Tree(dir.path()), (std::map<std::string, std::string>{{"File", "<dir>"}, {"File/A", "a"}}));
    EXPECT_TRUE(log.Has(LogType::Error, "FileSavingMethod: the batch is not stored"));
}

// A new back-end finishes a batch that a kill interrupted: storage is the folder before the batch or
// the one after it, and no leftover stays.
TEST_F(FileSavingMethodTest, ANewBackEndCleansWhatAKilledBatchLeft) {
    using Files = std::map<std::string, std::string>;
    // If "File" exists it wins and the other two folders are dropped. If it is missing, "File.old"
    // is renamed back, even when "File.new" looks complete. In the last case "A.tmp-extra" stays,
    // because "extra" has five characters and a temporary's suffix has six.
    const struct {
        const char* what;
        Files left;      // the data directory after the kill
        Files restored;  // the data directory after the next start
    } cases[] = {
        {"killed while building the new folder",
         {{"File/A", "old"}, {"File.new/A", "new"}, {"File.new/B.tmp-x1Y2z3", "n"}},
         {{"File", "<dir>"}, {"File/A", "old"}}},
        {"killed between the renames",
         {{"File.old/A", "old"}, {"File.new/A", "new"}},
         {{"File", "<dir>"}, {"File/A", "old"}}},
        {"killed while removing the old folder",
         {{"File/A", "new"}, {"File.old/B", "old"}},
         {{"File", "<dir>"}, {"File/A", "new"}}},
        {"killed while writing a copy",
         {{"File/A", "old"}, {"File/A.tmp-q1W2e3", "ne"}, {"File/A.tmp-extra", "x"}},
         {{"File", "<dir>"}, {"File/A", "old"}, {"File/A.tmp-extra", "x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one temporary directory, so each has to start from nothing.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        for (const auto& [name, text] : c.left) {
            fs::create_directories((dir.path() / name).parent_path());
            WriteFile(dir.path() / name, text);
        }
        // Constructing the store does the tidying; no other call is needed.
        FileSavingMethod store(dir.str());
        EXPECT_EQ(Tree(dir.path()), c.restored);
    }
}

// A link, FIFO or file where the folder, or a batch's leftover folder, should be is removed itself:
// a wipe leaves no copy the next start would read, a batch never writes through a link, and
// nothing at a link's target is touched.
TEST_F(FileSavingMethodTest, WhatStandsInPlaceOfItsFoldersIsRemovedAndNeverFollowed) {
    const fs::path outside = dir.path() / "outside";
    const struct {
        const char* what;
        fs::path place;
        bool fifo;   // else a link to `outside`
        bool batch;  // a batch commit, else DeletAll
    } cases[] = {
        {"the folder a link, wiped", "File", false, false},
        {"the folder a FIFO, wiped", "File", true, false},
        {"a link left as the new folder, batch", "File.new", false, true},
        {"a FIFO left as the new folder, batch", "File.new", true, true},
        {"a link left as the old folder, batch", "File.old", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path());
        fs::create_directories(outside);
        WriteFile(outside / "A", "kept");
        // A FIFO has no content to read, and opening one for reading can block until a writer
        // comes, so the store must remove it without opening it.
        if (c.fifo)
            ASSERT_EQ(::mkfifo((dir.path() / c.place).c_str(), 0600), 0);
        else
            fs::create_directory_symlink(outside, dir.path() / c.place);
        FileSavingMethod store(dir.str());
        if (c.batch) {
            store.BeginBatch();
            store.Save("B", "b");
            ASSERT_TRUE(store.CommitBatch());
        } else {
            ASSERT_TRUE(store.DeletAll());
            // symlink_status looks at the entry itself. exists() follows links and would call a
            // dangling one absent.
            EXPECT_EQ(fs::symlink_status(Folder()).type(), fs::file_type::not_found);
            auto names = store.StoredNames();
            ASSERT_TRUE(names) << names.error();
            EXPECT_EQ(*names, std::vector<std::string>{});
        }
        // The target keeps its one file with its old text: neither the removal nor the batch's
        // write went through the link.
        EXPECT_EQ(Tree(outside), (std::map<std::string, std::string>{{"A", "kept"}}));
        for (const char* left : {"File.new", "File.old"})
            EXPECT_EQ(fs::symlink_status(dir.path() / left).type(), fs::file_type::not_found) << left;
        if (c.batch) {
            // A real directory now stands there, not a link to one.
            EXPECT_EQ(fs::symlink_status(Folder()).type(), fs::file_type::directory);
            EXPECT_EQ(ReadFile(Folder() / "B"), "b");
        }
    }
}

}  // namespace
}  // namespace splurge::test
