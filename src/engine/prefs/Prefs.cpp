#include "engine/prefs/Prefs.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";

// The double stored for a float is its shortest text read back, so the file says 0.8 for 0.8f and
// reading it back as a float gives the same float.
double StoredFloat(float value) {
    return ParseDouble(ToString(value)).value();
}

// Doubles up to half a unit beyond the largest float still round to it.
bool RoundsToFiniteFloat(double d) {
    return std::fabs(d) < std::numeric_limits<float>::max() + 0x1p103;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool PathTaken(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace

Prefs::Prefs(std::string dataDir) : dataDir_(std::move(dataDir)) {
    if (dataDir_.empty()) return;
    path_ = (std::filesystem::path(dataDir_) / kFileName).string();
    Load();
}

void Prefs::SetInt(std::string_view key, int32_t value) {
    values_.Set(std::string(key), JsonValue(value));
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const {
    const JsonValue* v = values_.Find(key);
    return v && v->isInt32() ? v->asInt32() : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Prefs: the non-finite value " + ToString(value) + " for key \"" + std::string(key) +
                   "\" cannot be stored");
        return;
    }
    values_.Set(std::string(key), JsonValue(StoredFloat(value)));
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const JsonValue* v = values_.Find(key);
    return v && v->isDouble() ? static_cast<float>(v->asDouble()) : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string value) {
    values_.Set(std::string(key), JsonValue(std::move(value)));
}

std::string Prefs::GetString(std::string_view key, std::string defaultValue) const {
    const JsonValue* v = values_.Find(key);
    return v && v->isString() ? v->asString() : defaultValue;
}

bool Prefs::Save() {
    if (path_.empty()) return true;
    const Status written = WriteFileAtomically(path_, ToJson(values_));
    if (!written) Log::Error("Prefs: " + written.error());
    return written.ok();
}

void Prefs::Load() {
    auto read = ReadFileIfExists(path_);
    if (!read) return SetAside(read.error());
    if (!*read) return;
    auto parsed = ParseJson(**read);
    if (!parsed) return SetAside(parsed.error());
    JsonObject* stored = parsed->objectPtr();
    if (!stored) return SetAside(std::string("a JSON ") + JsonKindName(parsed->kind()) + ", not an object");

    JsonObject values;
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const std::string& key = stored->at(i).first;
        JsonValue& value = stored->valueAt(i);
        const std::string member = "member \"" + key + "\"";
        switch (value.kind()) {
            case JsonKind::Int32:
            case JsonKind::String:
                values.Set(key, std::move(value));
                break;
            case JsonKind::Double:
                if (!RoundsToFiniteFloat(value.asDouble()))
                    return SetAside(member + " is beyond the float range");
                values.Set(key, JsonValue(StoredFloat(static_cast<float>(value.asDouble()))));
                break;
            case JsonKind::Int64:
                return SetAside(member + " is an integer beyond 32 bits");
            default:
                return SetAside(member + " is a JSON " + JsonKindName(value.kind()));
        }
    }
    values_ = std::move(values);
}

void Prefs::SetAside(const std::string& reason) {
    const std::string base = path_ + ".bad-" + LocalTimeStamp();
    std::string aside = base;
    for (int n = 2; PathTaken(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path_.c_str(), aside.c_str()) == 0) {
        Log::Error("Prefs: " + path_ + " cannot be read (" + reason + "); kept as " + aside +
                   ", starting with empty preferences");
    } else {
        Log::Error("Prefs: " + path_ + " cannot be read (" + reason + ") nor set aside (" +
                   std::strerror(errno) + "); starting with empty preferences");
    }
}

}  // namespace engine
