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
// The directory is created when missing. On a failure the old file stays as it was and the temporary
// file is removed.
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

// Makes `path` a second name of the existing file `existing`, replacing what `path` named in one
// step: a hard link under a temporary name is renamed over `path` (in the browser, whose file
// system has no hard links, a copy written as WriteFileAtomically writes). The directory is not
// flushed.
Status LinkAtomically(const std::string& existing, const std::string& path);

// Flushes a directory's entries (names created, renamed or removed in it) to disk.
Status SyncDirectory(const std::string& dir);

// The target of a temporary file name of WriteFileAtomically or LinkAtomically ("prefs.json" for
// "prefs.json.tmp-a1B2c3"); nothing for any other name.
std::optional<std::string_view> TemporaryTarget(std::string_view fileName);

// Removes from `dir` the temporary files that writes killed halfway left behind, for the targets
// that `ours` accepts. Directories are never removed; failures are ignored, as the next start tries
// again.
void RemoveStaleTemporaries(const std::string& dir, const std::function<bool(std::string_view target)>& ours);

}  // namespace engine
