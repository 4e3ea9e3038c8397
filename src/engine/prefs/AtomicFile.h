#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old or the
// new content: the bytes go to a temporary file in the same directory (`path` + ".tmp-" and six
// characters), which is flushed to disk and renamed over `path`, and then the directory is flushed.
// Missing directories are made, readable by their owner only. On a failure the old file stays as it
// was and the temporary file is removed.
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

// Writes a new file at `path` as WriteFileAtomically does, but never replaces anything there: the
// flushed temporary file takes the name only while it is free. False when `path` is taken.
Result<bool> CreateFileAtomically(const std::string& path, std::string_view bytes);

// Flushes a directory's entries (names created, renamed or removed in it) to disk.
Status SyncDirectory(const std::string& dir);

// Flushes every write to the filesystem that holds `path`: one flush for many files written
// without one of their own.
Status SyncFileSystem(const std::string& path);

// The target of a temporary file name of WriteFileAtomically or CreateFileAtomically ("prefs.json" for
// "prefs.json.tmp-a1B2c3"); nothing for any other name.
std::optional<std::string_view> TemporaryTarget(std::string_view fileName);

// Removes from `dir` the temporary files that writes killed halfway left behind, for the targets
// that `ours` accepts. Directories are never removed; failures are ignored, as the next start tries
// again.
void RemoveStaleTemporaries(const std::string& dir, const std::function<bool(std::string_view target)>& ours);

}  // namespace engine
