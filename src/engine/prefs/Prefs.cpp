/*
 * Keeps typed preferences in memory and moves them to and from one JSON file with a fallback copy
 * beside it. Construction runs Load, which parses each file through Stored::Read, picks the one to
 * trust and hands it to Use. Setters and deletions touch only values_ and raise unsaved_; Save is
 * what writes them out. Two members link loading to saving: writable_, which turns off file
 * changes for the rest of the run, and mainBytes_, which becomes the next previous store.
 */
#include "engine/prefs/Prefs.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/Clock.h"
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
constexpr const char* kPreviousSuffix = ".prev";

// The double stored for a float is its shortest text read back, so the file says 0.8 for 0.8f and
// reading it back as a float gives the same float.
double StoredFloat(float value) {
    // Callers pass finite values only, so the text is a plain number. Widening 0.8f directly would
    // give about 0.800000012 instead of 0.8.
    return ParseDouble(ToString(value)).value();
}

// Doubles up to half a unit beyond the largest float still round to it.
bool RoundsToFiniteFloat(double d) {
    // The sum is a double, 2^128 - 2^103. The comparison is strict because a value exactly there
    // is a tie that rounds to infinity; NaN fails it too.
    return std::fabs(d) < std::numeric_limits<float>::max() + 0x1p103;
}

std::string TimeStamp(const Clock& clock) {
    const DateTime now = clock.Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

bool PathTaken(const std::string& path) {
    std::error_code ec;
    // The link itself is examined, so a dangling symbolic link counts as taken. So does a path
    // whose status cannot be found out, as only a definite not_found means free.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// Makes a rename or removal durable; a failure only costs durability, so it is logged.
void FlushDirectory(const std::string& dir) {
    if (Status synced = SyncDirectory(dir); !synced) Log::Error("Prefs: " + synced.error());
}

std::string FreeAsideName(const std::string& path, const Clock& clock) {
    const std::string base = path + ".bad-" + TimeStamp(clock);
    std::string aside = base;
    // A second file set aside in the same second ends in "-2", the next in "-3". The limit ends
    // the loop even when every lookup fails, which PathTaken reports as taken.
    for (int n = 2; PathTaken(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

}  // namespace

// What reading one store file found.
struct Prefs::Stored {
    // Damaged means the content is at fault: too large, not JSON, or not an object. Unreadable
    // means the content could not be judged. Whole still allows skipped members.
    enum class State { Missing, Unreadable, Damaged, Whole };
    State state = State::Missing;
    std::string problem;  // why it is unreadable or damaged
    std::string bytes;
    JsonObject values;
    std::vector<std::string> skipped;  // one line per member of a kind the store does not hold

    static Stored Read(const std::string& path);
};

Prefs::Stored Prefs::Stored::Read(const std::string& path) {
    using State = Stored::State;
    Stored stored;
    ReadResult<std::optional<std::string>> read = ReadFileIfExists(path);
    // A successful read holding no value means there is no file, and the state is still Missing.
    if (read && !*read) return stored;
    if (!read) {
        // An oversized file is judged by its content, like a damaged one; the others cannot be read.
        stored.state = read.failure() == ReadFailure::TooLarge ? State::Damaged : State::Unreadable;
        stored.problem = read.error();
        return stored;
    }
    stored.bytes = std::move(**read);

    // Set ahead of parsing, so that both early returns below report damage.
    stored.state = State::Damaged;
    Result<JsonValue> parsed = ParseJson(stored.bytes);
    if (!parsed) {
        stored.problem = parsed.error();
        return stored;
    }
    JsonObject* members = parsed->objectPtr();
    if (!members) {
        stored.problem = std::string("a JSON ") + JsonKindName(parsed->kind()) + ", not an object";
        return stored;
    }
    stored.state = State::Whole;
    for (std::size_t i = 0; i < members->size(); ++i) {
        const std::string& key = members->at(i).first;
        JsonValue& value = members->valueAt(i);
        std::string odd;
        switch (value.kind()) {
            case JsonKind::Int32:
            case JsonKind::String:
                stored.values.Set(key, std::move(value));
                break;
            case JsonKind::Double:
                // The value goes through float and back, so a hand-edited number with more digits
                // than a float holds is stored as SetFloat would store it. 1e39 is beyond the
                // range and is skipped.
                if (RoundsToFiniteFloat(value.asDouble()))
                    stored.values.Set(key, JsonValue(StoredFloat(static_cast<float>(value.asDouble()))));
                else
                    odd = "a number beyond the float range";
                break;
            case JsonKind::Int64:
                odd = "an integer beyond 32 bits";
                break;
            default:
                odd = std::string("a JSON ") + JsonKindName(value.kind());
        }
        if (!odd.empty()) stored.skipped.push_back("member \"" + key + "\" of " + path + " is " + odd);
    }
    return stored;
}

Prefs::Prefs(std::string dataDir, PrefsOptions options)
    : dataDir_(std::move(dataDir)), writable_(!options.readOnly) {
    // With path_ left empty, Save takes its memory-only branch and no file is looked at.
    if (dataDir_.empty()) return;
    path_ = (std::filesystem::path(dataDir_) / kFileName).string();
    previousPath_ = path_ + kPreviousSuffix;
    static const SystemClock systemClock;
    Load(options.clock ? *options.clock : systemClock);
}

void Prefs::SetInt(std::string_view key, int32_t value) {
    values_.Set(std::string(key), JsonValue(value));
    unsaved_ = true;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const {
    const JsonValue* v = values_.Find(key);
    return v && v->isInt32() ? v->asInt32() : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    // Checked first because JSON has no notation for infinity or NaN. Returning here also leaves
    // unsaved_ as it was.
    if (!std::isfinite(value)) {
        Log::Error("Prefs: the non-finite value " + ToString(value) + " for key \"" + std::string(key) +
                   "\" cannot be stored");
        return;
    }
    values_.Set(std::string(key), JsonValue(StoredFloat(value)));
    unsaved_ = true;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const JsonValue* v = values_.Find(key);
    return v && v->isDouble() ? static_cast<float>(v->asDouble()) : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string value) {
    values_.Set(std::string(key), JsonValue(std::move(value)));
    unsaved_ = true;
}

std::string Prefs::GetString(std::string_view key, std::string defaultValue) const {
    const JsonValue* v = values_.Find(key);
    return v && v->isString() ? v->asString() : defaultValue;
}

// Nothing on disk changes yet. dropPrevious_ stays set until a save succeeds, even if new keys are
// set in between.
void Prefs::DeleteAll() {
    values_.Clear();
    dropPrevious_ = true;
    unsaved_ = true;
}

std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& member : values_) keys.push_back(member.first);
    return keys;
}

// The previous store is a file of its own, never a second name of prefs.json: a damaged prefs.json
// (a power loss, a bad sector) then cannot take the previous store with it. It is written, flushed
// and renamed before the new store is, so whatever a crash persists, prefs.json is a whole store and
// prefs.json.prev a whole store of the same age or one save older.
bool Prefs::Save() {
    if (path_.empty()) {
        unsaved_ = false;
        return true;
    }
    if (!writable_) return false;
    // mainBytes_ is empty when prefs.json was missing, damaged or held skipped members; the
    // previous store on disk then stays as it is. Otherwise, after loading A, saving B leaves A as
    // the previous store, and saving C then leaves B.
    if (mainBytes_ && !dropPrevious_) {
        // Failing to keep the previous store does not stop the save, and it is logged once per
        // Prefs object rather than at each save.
        if (Status kept = WriteFileAtomically(previousPath_, *mainBytes_); !kept && !previousFailureLogged_) {
            Log::Error("Prefs: the previous store is not kept: " + kept.error());
            previousFailureLogged_ = true;
        }
    }
    std::string bytes = ToJson(values_);
    // On failure mainBytes_, unsaved_ and dropPrevious_ keep their values, so a later call tries
    // the same work again.
    if (Status written = WriteFileAtomically(path_, bytes); !written) {
        Log::Error("Prefs: " + written.error());
        return false;
    }
    mainBytes_ = std::move(bytes);
    unsaved_ = false;
    if (dropPrevious_) {
        dropPrevious_ = false;
        // ENOENT is no error here: there was no previous store to delete.
        if (::unlink(previousPath_.c_str()) != 0 && errno != ENOENT)
            Log::Error("Prefs: cannot delete " + previousPath_ + ": " + std::strerror(errno));
        else
            FlushDirectory(dataDir_);
    }
    return true;
}

void Prefs::Load(const Clock& clock) {
    using State = Stored::State;
    if (writable_) {
        // The prefix also matches targets such as prefs.json.prev and the set-aside copies, since
        // those are written through temporary files too.
        RemoveStaleTemporaries(dataDir_,
                               [](std::string_view target) { return target.starts_with(kFileName); });
    }
    Stored main = Stored::Read(path_);
    if (main.state == State::Whole) {
        // With skipped members the bytes stay in main, because Use needs them for the copy it sets
        // aside.
        if (main.skipped.empty()) mainBytes_ = std::move(main.bytes);
        return Use(main, path_, clock);
    }

    std::string report;  // what became of prefs.json, for the one log line
    if (main.state == State::Unreadable) {
        // Must come before the previous store is handled: SetAside and CopyAside test writable_
        // and then leave the files alone.
        writable_ = false;
        report = "Prefs: " + path_ + " cannot be read (" + main.problem +
                 "); left as it is, and the game goes on without saving";
    } else if (main.state == State::Damaged) {
        report = "Prefs: " + path_ + " cannot be read (" + main.problem + "); " + SetAside(path_, clock);
    }

    Stored previous = Stored::Read(previousPath_);
    // mainBytes_ stays empty on this path, so the first save does not touch the previous store,
    // the one whole copy left, before the new prefs.json is in place.
    if (previous.state == State::Whole) {
        if (report.empty())
            Log::Warning("Prefs: " + path_ + " is missing; using the previous store " + previousPath_);
        else
            Log::Error(report + "; using the previous store " + previousPath_);
        return Use(previous, previousPath_, clock);
    }
    // With both files missing, as on a first start, report is empty and nothing is logged.
    if (previous.state == State::Missing) {
        if (!report.empty()) Log::Error(report + "; starting with empty preferences");
        return;
    }
    if (report.empty()) report = "Prefs: " + path_ + " is missing";
    report += "; the previous store " + previousPath_ + " cannot be read either (" + previous.problem + ")";
    // Only damaged content is moved away; a previous store that could not be read stays under its
    // name.
    if (previous.state == State::Damaged) report += "; " + SetAside(previousPath_, clock);
    Log::Error(report + "; starting with empty preferences");
}

// Takes over the values, and for skipped members makes a single copy of the file that all their
// log lines name. unsaved_ is not raised, even when the values come from the previous store.
void Prefs::Use(Stored& stored, const std::string& path, const Clock& clock) {
    values_ = std::move(stored.values);
    if (stored.skipped.empty()) return;
    const std::string aside = CopyAside(path, stored.bytes, clock);
    for (const std::string& skipped : stored.skipped)
        Log::Error("Prefs: " + skipped + ", which the store does not hold; skipped (" + aside + ")");
}

// Renaming frees the name, so the next save creates a new file and the damaged one survives it.
std::string Prefs::SetAside(const std::string& path, const Clock& clock) {
    if (!writable_) return "left as it is";
    const std::string aside = FreeAsideName(path, clock);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return std::string("cannot be set aside: ") + std::strerror(errno);
    FlushDirectory(dataDir_);
    return "kept as " + aside;
}

// Writes the bytes already read instead of renaming, as the file at path is still a usable store
// and must keep its name.
std::string Prefs::CopyAside(const std::string& path, const std::string& bytes, const Clock& clock) {
    if (!writable_) return "the file is left as it is";
    const std::string aside = FreeAsideName(path, clock);
    if (Status copied = WriteFileAtomically(aside, bytes); !copied) return "no copy kept: " + copied.error();
    return "the original is kept as " + aside;
}

}  // namespace engine
