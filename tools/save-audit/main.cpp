// save-audit DATA_DIR PlayerPrefs|FileSaving: reads the save copies of a data directory as they are
// stored, without the game's save manager and without changing anything, and prints
//   store ok | store missing | store unreadable REASON      prefs.json itself
//   copies NAME READABLE UNREADABLE NEWEST                  one line per stored base name, NEWEST the
//                                                           highest "saveCount" of a readable copy
//                                                           (-1 when none)
//   pref KEY JSON                                           every other key of the preference store
// A copy is readable when it is a JSON object holding "saveCount"; an empty text or a JSON null
// counts as no copy. Exits 0, or 2 on a usage error. scripts/crash-loop.sh checks storage with it.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSuffixes[] = {"_First", "_Second", "_Third", "_Forth"};

struct Copies {
    int readable = 0;
    int unreadable = 0;
    long long newest = -1;
};

std::optional<std::string> BaseName(const std::string& name) {
    for (std::string suffix : kSuffixes)
        if (name.size() > suffix.size() && name.ends_with(suffix))
            return name.substr(0, name.size() - suffix.size());
    return std::nullopt;
}

void Count(Copies& copies, const std::string& text) {
    if (text.empty()) return;
    auto parsed = engine::ParseJson(text);
    if (parsed && parsed->isNull()) return;
    const engine::JsonObject* object = parsed ? parsed->objectPtr() : nullptr;
    const engine::JsonValue* counter = object ? object->Find("saveCount") : nullptr;
    if (!counter) {
        ++copies.unreadable;
        return;
    }
    ++copies.readable;
    long long c = 0;
    if (counter->isInt32() || counter->isInt64()) c = counter->asInt64();
    if (counter->isDouble()) c = static_cast<long long>(std::trunc(counter->asDouble()));
    if (c > copies.newest) copies.newest = c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[2]) != "PlayerPrefs" && std::string(argv[2]) != "FileSaving")) {
        std::fprintf(stderr, "usage: save-audit DATA_DIR PlayerPrefs|FileSaving\n");
        return 2;
    }
    const fs::path dir = argv[1];
    const bool files = std::string(argv[2]) == "FileSaving";
    std::map<std::string, Copies> copies;

    std::error_code ec;
    if (!fs::exists(dir / "prefs.json", ec)) {
        std::printf("store missing\n");
    } else if (auto text = engine::ReadWholeFile((dir / "prefs.json").string()); !text) {
        std::printf("store unreadable %s\n", text.error().c_str());
    } else if (auto store = engine::ParseJson(*text); !store || !store->isObject()) {
        std::printf("store unreadable %s\n", store ? "not a JSON object" : store.error().c_str());
    } else {
        std::printf("store ok\n");
        for (const auto& [key, value] : store->asObject()) {
            std::optional<std::string> base = BaseName(key);
            if (base && !files) {
                if (value.isString())
                    Count(copies[*base], value.asString());
                else
                    ++copies[*base].unreadable;
            } else if (!base) {
                std::printf("pref %s %s\n", key.c_str(), engine::ToJson(value).c_str());
            }
        }
    }
    if (files) {
        for (fs::directory_iterator it(dir / "File", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::optional<std::string> base = BaseName(name);
            if (!base || engine::TemporaryTarget(name) || !it->is_regular_file(ec)) continue;
            auto text = engine::ReadWholeFile(it->path().string());
            if (text)
                Count(copies[*base], text->starts_with("\xEF\xBB\xBF") ? text->substr(3) : *text);
            else
                ++copies[*base].unreadable;
        }
    }
    for (const auto& [name, c] : copies)
        std::printf("copies %s %d %d %lld\n", name.c_str(), c.readable, c.unreadable, c.newest);
    return 0;
}
