#include "game/save/FileSavingMethod.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/OpenForWriting.h"
#include "engine/core/PrivateDirectories.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/prefs/AtomicFile.h"

namespace splurge {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Storage names become file names in one folder; a name that could reach outside it is refused.
engine::Status CheckPlainName(const std::string& file) {
    if (file.empty() || file == "." || file == ".." ||
        file.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return engine::Status::Failure("\"" + file + "\" is not a plain file name");
    return {};
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

engine::Status Renamed(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) return engine::Status::Failure("cannot rename " + from + " to " + to + ": " + ec.message());
    return {};
}

// Leftovers of a batch; one that cannot be removed now is removed by the next start.
void RemoveLeftover(const std::string& dir) {
    if (engine::Status removed = FileSavingMethod::DeepCleanupFile(dir); !removed)
        engine::Log::Error("FileSavingMethod: " + removed.error());
}

}  // namespace

FileSavingMethod::FileSavingMethod() : FileSavingMethod(engine::Application::Current().dataDir()) {}

// Without a data directory the folder is relative to the working directory rather than "/File/".
FileSavingMethod::FileSavingMethod(const std::string& dataDir, WriteFunction write)
    : filePath((dataDir.empty() ? std::string() : dataDir + "/") + "File/"),
      write_(write ? write : WriteFunction(engine::WriteFileAtomically)),
      stage_(write ? std::move(write) : WriteFunction([](const std::string& path, std::string_view text) {
          return engine::WriteWholeFile(path, text, 0600);  // as private as the copies written one by one
      })),
      folder_(filePath.substr(0, filePath.size() - 1)),
      staging_(folder_ + ".new"),
      retired_(folder_ + ".old"),
      parent_(dataDir.empty() ? "." : dataDir) {
    FinishInterruptedBatch();
}

// A kill between the two renames of a swap leaves "File.old" without "File": the old folder goes
// back. A kill before them leaves a partial "File.new", after them a partial "File.old".
void FileSavingMethod::FinishInterruptedBatch() {
    if (Exists(retired_) && !Exists(folder_)) {
        if (engine::Status back = Renamed(retired_, folder_); !back) {
            engine::Log::Error("FileSavingMethod: " + back.error());
            return;
        }
        engine::Log::Info("FileSavingMethod: an interrupted batch was undone; " + folder_ +
                          " is the one before it");
    }
    RemoveLeftover(retired_);
    RemoveLeftover(staging_);
    engine::RemoveStaleTemporaries(folder_, [](std::string_view) { return true; });
}

FileSavingMethod::~FileSavingMethod() {
    Flush();
}

void FileSavingMethod::Save(const std::string& file, const std::string& value) {
    if (engine::Status name = CheckPlainName(file); !name) {
        engine::Log::Error("FileSavingMethod: not saved: " + name.error());
        return;
    }
    if (batch_) {
        batch_->changes[file] = value;
        return;
    }
    std::unique_lock lock(lock_);
    queue.push_back({file, value});
    if (!writerRunning) StartWriter(lock);
}

engine::Result<std::optional<std::string>> FileSavingMethod::Load(const std::string& file) {
    if (batch_) {
        if (auto changed = batch_->changes.find(file); changed != batch_->changes.end())
            return changed->second;
        if (batch_->cleared) return std::optional<std::string>();
    }
    return LoadFromDisk(file);
}

engine::Result<std::optional<std::string>> FileSavingMethod::LoadFromDisk(const std::string& file) {
    using Answer = engine::Result<std::optional<std::string>>;
    Flush();
    if (engine::Status name = CheckPlainName(file); !name) return Answer::Failure(name.error());
    if (engine::Status folder = engine::MakePrivateDirectories(filePath); !folder)
        return Answer::Failure(folder.error());
    const std::string path = filePath + file;
    if (!Exists(path)) return std::optional<std::string>();
    engine::Result<std::string> text = engine::ReadWholeFile(path);
    if (!text) return Answer::Failure(text.error());
    if (text->starts_with(kUtf8Bom)) text->erase(0, kUtf8Bom.size());
    return std::optional<std::string>(std::move(*text));
}

engine::Status FileSavingMethod::Delete(const std::string& file) {
    if (batch_) {
        engine::Result<std::optional<std::string>> stored = Load(file);
        if (stored && !*stored) engine::Log::Info(filePath + file + "文件不存在");
        batch_->changes[file] = std::nullopt;
        return {};
    }
    Flush();
    if (engine::Status name = CheckPlainName(file); !name) return name;
    if (engine::Status folder = engine::MakePrivateDirectories(filePath); !folder) return folder;
    const std::string path = filePath + file;
    if (!Exists(path)) {
        engine::Log::Info(path + "文件不存在");
        return {};
    }
    // A file's own permission bits do not stop its removal here, so they are left as they are.
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) return engine::Status::Failure("cannot delete " + path + ": " + ec.message());
    return {};
}

engine::Status FileSavingMethod::DeletAll() {
    if (batch_) {
        batch_->cleared = true;
        batch_->changes.clear();
        return {};
    }
    Flush();
    return DeepCleanupFile(filePath);
}

engine::Result<std::vector<std::string>> FileSavingMethod::StoredNames() {
    using Answer = engine::Result<std::vector<std::string>>;
    std::vector<std::string> names;
    if (!batch_ || !batch_->cleared) {
        Answer onDisk = NamesOnDisk();
        if (!onDisk) return onDisk;
        names = std::move(*onDisk);
    }
    if (batch_) {
        for (const auto& [name, text] : batch_->changes) {
            const bool listed = std::binary_search(names.begin(), names.end(), name);
            if (text && !listed) names.insert(std::upper_bound(names.begin(), names.end(), name), name);
            if (!text && listed) names.erase(std::lower_bound(names.begin(), names.end(), name));
        }
    }
    return names;
}

engine::Result<std::vector<std::string>> FileSavingMethod::NamesOnDisk() {
    using Answer = engine::Result<std::vector<std::string>>;
    Flush();
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::exists(folder_, ec)) return names;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->symlink_status(ec).type() != fs::file_type::directory && !engine::TemporaryTarget(name))
            names.push_back(name);
    }
    if (ec) return Answer::Failure("cannot list " + folder_ + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

void FileSavingMethod::BeginBatch() {
    Flush();
    batch_ = Batch{};
}

engine::Status FileSavingMethod::CommitBatch() {
    if (!batch_) return {};
    engine::Result<std::vector<std::string>> names = StoredNames();
    if (!names) {
        batch_.reset();
        return engine::Status::Failure(names.error());
    }
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : *names) {
        engine::Result<std::optional<std::string>> text = Load(name);
        if (!text || !*text) {
            batch_.reset();
            return engine::Status::Failure(text ? filePath + name + " went missing" : text.error());
        }
        files.emplace_back(name, std::move(**text));
    }
    batch_.reset();

    engine::Status built = DeepCleanupFile(staging_);
    if (built) built = engine::MakePrivateDirectories(staging_);
    for (std::size_t i = 0; built && i < files.size(); ++i)
        built = stage_(staging_ + "/" + files[i].first, files[i].second);
    if (built) built = engine::SyncFileSystem(staging_);
    if (built) built = engine::SyncDirectory(staging_);
    if (built) built = SwapInStaging();
    if (!built) {
        RemoveLeftover(staging_);
        engine::Log::Error("FileSavingMethod: the batch is not stored, " + folder_ +
                           " is as it was: " + built.error());
    }
    return built;
}

// Every file of the new folder is on disk before the first rename; the directory flush then makes
// the swap itself durable.
engine::Status FileSavingMethod::SwapInStaging() {
    const bool replacing = Exists(folder_);
    if (replacing) {
        if (engine::Status moved = Renamed(folder_, retired_); !moved) return moved;
    }
    if (engine::Status moved = Renamed(staging_, folder_); !moved) {
        // Should the way back fail too, the next start renames the old folder back.
        if (engine::Status back = replacing ? Renamed(retired_, folder_) : engine::Status(); !back)
            engine::Log::Error("FileSavingMethod: " + back.error());
        return moved;
    }
    engine::Status synced = engine::SyncDirectory(parent_);
    if (replacing) RemoveLeftover(retired_);
    return synced;
}

engine::Status FileSavingMethod::DeepCleanupFile(const std::string& path) {
    fs::path dir(path);
    if (!dir.has_filename()) dir = dir.parent_path();  // a trailing '/' would follow a symbolic link
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(dir, ec);
    if (!fs::exists(status)) return {};
    // A link (or a FIFO, a file) where the folder belongs goes itself, so that nothing is left for
    // a later read or write to reach through it.
    if (!fs::is_directory(status)) {
        if (!fs::remove(dir, ec) && ec)
            return engine::Status::Failure("cannot delete " + dir.string() + ": " + ec.message());
        return {};
    }

    // The folder's entries can only be removed while its owner may write and search it.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
    if (ec) return engine::Status::Failure("cannot list " + dir.string() + ": " + ec.message());

    for (const fs::directory_entry& entry : entries) {
        if (entry.symlink_status(ec).type() == fs::file_type::directory) {
            if (engine::Status inner = DeepCleanupFile(entry.path().string()); !inner) return inner;
        } else if (!fs::remove(entry.path(), ec) && ec) {
            return engine::Status::Failure("cannot delete " + entry.path().string() + ": " + ec.message());
        }
    }
    if (!fs::remove(dir, ec) && ec)
        return engine::Status::Failure("cannot delete " + dir.string() + ": " + ec.message());
    return {};
}

void FileSavingMethod::Flush() {
    std::unique_lock lock(lock_);
    for (;;) {
        WaitForWriter(lock);
        if (queue.empty()) return;
        StartWriter(lock);
    }
}

void FileSavingMethod::WaitForWriter() {
    std::unique_lock lock(lock_);
    WaitForWriter(lock);
}

bool FileSavingMethod::writing() const {
    std::lock_guard lock(lock_);
    return writerRunning;
}

std::size_t FileSavingMethod::pending() const {
    std::lock_guard lock(lock_);
    return queue.size();
}

// An ended writer has left the lock for good, so joining it while holding the lock cannot deadlock.
void FileSavingMethod::WaitForWriter(std::unique_lock<std::mutex>& lock) {
    writerEnded_.wait(lock, [this] { return !writerRunning; });
    if (saveThread.joinable()) saveThread.join();
}

void FileSavingMethod::StartWriter(std::unique_lock<std::mutex>& lock) {
    WaitForWriter(lock);
    writerRunning = true;
#ifdef __EMSCRIPTEN__
    // The browser build runs no threads of its own: the writer empties the queue here and now.
    lock.unlock();
    SaveValue();
    lock.lock();
#else
    saveThread = std::thread(&FileSavingMethod::SaveValue, this);
#endif
}

void FileSavingMethod::SaveValue() {
    for (;;) {
        SaveValuePara pair;
        {
            std::lock_guard lock(lock_);
            if (queue.empty()) {
                writerRunning = false;
                writerEnded_.notify_all();
                return;
            }
            pair = std::move(queue.front());
            queue.pop_front();
        }
        const std::string path = filePath + pair.file;
        if (engine::Status written = write_(path, pair.value); !written) {
            engine::Log::Error(path + "文件写入失败，写入线程结束：" + written.error());
            std::lock_guard lock(lock_);
            writerRunning = false;
            writerEnded_.notify_all();
            return;
        }
        ReportStored(pair.file, pair.value);
    }
}

}  // namespace splurge
