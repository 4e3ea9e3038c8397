#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/json/JsonValue.h"

namespace engine {

class Clock;

struct PrefsOptions {
    // Stamps the names of set-aside files; the system clock when null.
    const Clock* clock = nullptr;
    // Reads the store but changes no file: nothing is set aside or removed, and Save writes nothing.
    bool readOnly = false;
};

// The key-value preference store: 32-bit ints, 32-bit floats and strings under string keys,
// persisted as prefs.json in the data directory (one JSON object, keys in order of first insertion).
// A getter of another kind than the key holds answers its default. Main thread only.
//
// Every save first keeps the store on disk, when it was read or written whole, as prefs.json.prev
// (a copy of its own, written as prefs.json is), then replaces prefs.json.
// Loaded at construction:
// - a member of a kind the store does not hold is skipped and logged, and the file's bytes are
//   copied to prefs.json.bad-<time stamp>;
// - a file that cannot be parsed is renamed to prefs.json.bad-<time stamp>, and the previous store
//   is loaded instead, as it is when prefs.json is missing; with neither, the store starts empty;
// - a file that cannot be read for another reason than its content (permissions, I/O, not a regular
//   file) is left alone, the previous store is loaded, and nothing is saved in this run;
// - temporary files that a killed save left behind are removed.
// An empty data directory keeps the store in memory only.
class Prefs : public CurrentInstance<Prefs> {
public:
    explicit Prefs(std::string dataDir, PrefsOptions options = {});

    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // A non-finite value cannot be stored: it is logged and the key is left as it was.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    bool HasKey(std::string_view key) const { return values_.Contains(key); }
    void DeleteKey(std::string_view key) {
        values_.Remove(key);
        unsaved_ = true;
    }
    // Also drops the previous store at the next save, so that no copy of the old keys stays on disk.
    void DeleteAll();
    // Every key, in order of first insertion.
    std::vector<std::string> Keys() const;

    // Writes the whole store to disk (see WriteFileAtomically); a failure is logged, leaves the
    // previous file in place and answers false. A store that does not save (read only, or its file
    // unreadable) answers false too; a store in memory only answers true.
    bool Save();
    // False for a read-only store and for one whose file could not be read.
    bool saving() const { return writable_; }
    // A key was set or deleted since the last successful save.
    bool unsaved() const { return unsaved_; }

    // Where the store is kept; empty for a store in memory only.
    const std::string& path() const { return path_; }
    const std::string& previousPath() const { return previousPath_; }

private:
    struct Stored;

    void Load(const Clock& clock);
    void Use(Stored& stored, const std::string& path, const Clock& clock);
    // Renames a damaged file out of the way; says what became of it, for the log line.
    std::string SetAside(const std::string& path, const Clock& clock);
    // Keeps a copy of a file's bytes under a set-aside name; gives that name, or an error text.
    std::string CopyAside(const std::string& path, const std::string& bytes, const Clock& clock);

    std::string dataDir_;
    std::string path_;
    std::string previousPath_;
    // Ints as Int32, strings as String, floats as the Double nearest the float's shortest text.
    JsonObject values_;
    bool writable_ = true;
    // The bytes of prefs.json when this store read or wrote it whole: the next previous store.
    std::optional<std::string> mainBytes_;
    bool unsaved_ = false;
    bool dropPrevious_ = false;
    bool previousFailureLogged_ = false;
};

}  // namespace engine
