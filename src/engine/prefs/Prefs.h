#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/CurrentInstance.h"
#include "engine/json/JsonValue.h"

namespace engine {

// The key-value preference store: 32-bit ints, 32-bit floats and strings under string keys,
// persisted as prefs.json in the data directory (one JSON object, keys in order of first insertion).
// A getter of another kind than the key holds answers its default. Loaded at construction; a file
// that cannot be read is set aside as prefs.json.bad-<local time stamp> and the store starts empty.
// An empty data directory keeps the store in memory only. Main thread only.
class Prefs : public CurrentInstance<Prefs> {
public:
    explicit Prefs(std::string dataDir);

    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // A non-finite value cannot be stored: it is logged and the key is left as it was.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    bool HasKey(std::string_view key) const { return values_.Contains(key); }
    void DeleteKey(std::string_view key) { values_.Remove(key); }
    void DeleteAll() { values_.Clear(); }

    // Writes the whole store to disk (see WriteFileAtomically); a failure is logged, leaves the
    // previous file in place and answers false. A store in memory only answers true.
    bool Save();

    // Where the store is kept; empty for a store in memory only.
    const std::string& path() const { return path_; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::string dataDir_;
    std::string path_;
    // Ints as Int32, strings as String, floats as the Double nearest the float's shortest text.
    JsonObject values_;
};

}  // namespace engine
