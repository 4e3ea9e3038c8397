#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/save/ISave.h"

namespace splurge {

// One pending write of the file back-end.
struct SaveValuePara {
    std::string file;   // storage name
    std::string value;  // text to write
};

// Keeps each text in its own file, directly in the data directory's "File/" folder, and writes on a
// background thread fed by a first-in first-out queue: one writer at a time, started by Save when
// none runs, ending when it finds the queue empty (in the browser build, which runs no threads of
// its own, Save runs the writer itself). A file is replaced through a temporary file that
// is flushed and renamed over it, so a crash leaves the old or the new copy, never a torn one.
//
// Load, Delete and DeletAll first wait for the queued writes, so a read sees every earlier save and
// a queued write cannot bring back a file deleted after it. The destructor waits for them too: a
// back-end replaced by a new Init, or destroyed at process end, loses no write.
//
// A batch builds the whole new folder as "File.new" beside "File" and swaps the two by renames
// ("File" becomes "File.old" and is then removed). A new back-end finishes what a kill interrupted:
// with "File" gone it renames "File.old" back, and it removes "File.new", "File.old" and temporary
// files left in "File", so storage is the old or the new folder, whole.
class FileSavingMethod final : public ISave {
public:
    // Replaces the file at `path` with `text`.
    using WriteFunction = std::function<engine::Status(const std::string& path, std::string_view text)>;

    // Stores under the engine's data directory.
    FileSavingMethod();
    // Stores under `dataDir`; `write` replaces how one file is written, by the writer and into a
    // batch's new folder (tests inject failures).
    explicit FileSavingMethod(const std::string& dataDir, WriteFunction write = {});
    ~FileSavingMethod() override;
    FileSavingMethod(const FileSavingMethod&) = delete;
    FileSavingMethod& operator=(const FileSavingMethod&) = delete;

    // Queues the write and returns at once.
    void Save(const std::string& file, const std::string& value) override;
    // The file's whole text with a UTF-8 byte-order mark removed.
    engine::Result<std::optional<std::string>> Load(const std::string& file) override;
    engine::Status Delete(const std::string& file) override;
    // Removes the whole "File/" folder.
    engine::Status DeletAll() override;
    // The files in "File/", sorted by name.
    engine::Result<std::vector<std::string>> StoredNames() override;
    void BeginBatch() override;
    engine::Status CommitBatch() override;

    // Removes the directory tree at `path`; nothing to do when there is nothing there. Symbolic
    // links are removed, never followed, `path` itself included, as is anything else in its place.
    static engine::Status DeepCleanupFile(const std::string& path);

    // Waits until every queued write is done, starting a new writer when a failed write ended the
    // last one with writes still queued.
    void Flush() override;
    // Waits until no writer runs; after a failed write, writes may stay queued.
    void WaitForWriter();
    bool writing() const;
    std::size_t pending() const;

    // The data directory followed by "/File/"; every storage name is a file directly in it.
    const std::string filePath;

private:
    // What a batch changed: a text, or nothing for a deleted name; `cleared` after a DeletAll.
    struct Batch {
        bool cleared = false;
        std::map<std::string, std::optional<std::string>> changes;
    };

    void FinishInterruptedBatch();
    engine::Result<std::optional<std::string>> LoadFromDisk(const std::string& file);
    engine::Result<std::vector<std::string>> NamesOnDisk();
    engine::Status SwapInStaging();
    // Body of the writer thread.
    void SaveValue();
    void StartWriter(std::unique_lock<std::mutex>& lock);
    void WaitForWriter(std::unique_lock<std::mutex>& lock);

    const WriteFunction write_;
    // A batch's new folder is written whole and then flushed at once: a flush per file made an
    // import of thousands of files take minutes.
    const WriteFunction stage_;
    // The folder without its trailing '/', its batch siblings, and the directory that holds them.
    const std::string folder_, staging_, retired_, parent_;
    std::optional<Batch> batch_;

    // Guards queue, saveThread and writerRunning; no file is touched while it is held.
    mutable std::mutex lock_;
    std::condition_variable writerEnded_;
    std::deque<SaveValuePara> queue;
    // The last writer started; an ended writer is joined by the next start or wait.
    std::thread saveThread;
    bool writerRunning = false;
};

}  // namespace splurge
