// save-audit DATA_DIR PlayerPrefs|FileSaving: reads the save copies of a data directory as they are
// stored, without the game's save manager and without changing anything, and prints
//   store ok | store missing | store unreadable REASON      prefs.json itself
//   previous ok | previous missing | previous unreadable REASON   prefs.json.prev
//   copies NAME READABLE UNREADABLE NEWEST NEXT             one line per stored base name, NEWEST the
//                                                           highest "saveCount" of a readable copy,
//                                                           NEXT the highest below it (-1 for none)
//   pref KEY JSON                                           every other key of the preference store
//   linked NAME NAME...                                     names of the store (prefs.json, its previous
//                                                           store, the copies in File/) that are one file
// The preference store read is the one the game reads: prefs.json, else prefs.json.prev when
// prefs.json is missing or unreadable. A copy is readable when it is a JSON object holding
// "saveCount"; an empty text or a JSON null counts as no copy. Exits 0, or 2 on a usage error.
// scripts/crash-loop.sh checks storage with it.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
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
    long long next = -1;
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
    if (c > copies.newest) {
        copies.next = copies.newest;
        copies.newest = c;
    } else if (c < copies.newest && c > copies.next) {
        copies.next = c;
    }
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

    // What the game reads of the store: prefs.json when it is a whole store, else the previous one.
    std::optional<engine::JsonObject> store;
    for (const auto& [name, what] :
         {std::pair("prefs.json", "store"), std::pair("prefs.json.prev", "previous")}) {
        std::optional<engine::JsonObject> read;
        std::error_code ec;
        if (!fs::exists(dir / name, ec)) {
            std::printf("%s missing\n", what);
        } else if (auto text = engine::ReadWholeFile((dir / name).string()); !text) {
            std::printf("%s unreadable %s\n", what, text.error().c_str());
        } else if (auto parsed = engine::ParseJson(*text); !parsed || !parsed->isObject()) {
            std::printf("%s unreadable %s\n", what, parsed ? "not a JSON object" : parsed.error().c_str());
        } else {
            std::printf("%s ok\n", what);
            read = parsed->asObject();
        }
        if (!store && read) store = std::move(read);
    }
    if (store) {
        for (const auto& [key, value] : *store) {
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
    std::error_code ec;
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
        std::printf("copies %s %d %d %lld %lld\n", name.c_str(), c.readable, c.unreadable, c.newest, c.next);

    // Two names of the store that are one file: damage to either would take both.
    std::vector<fs::path> storeNames = {dir / "prefs.json", dir / "prefs.json.prev"};
    for (fs::directory_iterator it(dir / "File", ec), end; !ec && it != end; it.increment(ec))
        if (!engine::TemporaryTarget(it->path().filename().string())) storeNames.push_back(it->path());
    std::map<std::pair<dev_t, ino_t>, std::vector<std::string>> names;
    for (const fs::path& name : storeNames) {
        struct stat info {};
        if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names[{info.st_dev, info.st_ino}].push_back(fs::relative(name, dir).string());
    }
    for (auto& [file, list] : names) {
        if (list.size() < 2) continue;
        std::sort(list.begin(), list.end());
        std::printf("linked");
        for (const std::string& name : list) std::printf(" %s", name.c_str());
        std::printf("\n");
    }
    return 0;
}
