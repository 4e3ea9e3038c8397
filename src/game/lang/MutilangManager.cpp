/*
 * Serves translated texts from a map that holds one language, read from a JSON table. GetMuti
 * creates a Resolution and passes it to Lookup, which finds the text, has ResolveReferences
 * replace embedded keys, then fills in arguments. ResolveReferences calls Lookup again for
 * embedded keys, so the two recurse and share that one state for nesting depth, byte budget and
 * once-only logging. A language change rebuilds the map before the event is raised, because
 * handlers look their texts up at once.
 */
#include "game/lang/MutilangManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/text/Format.h"
#include "game/context/GameContext.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

// Copies into a new string in one pass, so a replacement that itself contains `from` is not
// replaced again. An empty `from` would match without moving on, hence the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    // A match moves start past at least one byte, so 0 here means nothing was found and the text
    // stays untouched.
    if (start == 0) return;
    out.append(text, start);
    text = std::move(out);
}

// Counts matches that do not overlap, the same ones ReplaceAll replaces. `part` must not be empty,
// or the search would never advance.
std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A table text for a log line: long ones are cut.
std::string Shortened(std::string_view text) {
    constexpr std::size_t kMaxQuoted = 120;
    if (text.size() <= kMaxQuoted) return std::string(text);
    // text[cut] is the first byte dropped; while it is a UTF-8 continuation byte the cut moves
    // left. A three-byte character starting at byte 119 gives a cut of 119 and is left out whole.
    std::size_t cut = kMaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return std::string(text.substr(0, cut)) + "...";
}

// Adds the row's key → text of `language`; rows without that language are not part of the column.
void AddRow(const engine::JsonValue& row, const std::string& where, const std::string& language,
            std::unordered_map<std::string, std::string>& column) {
    const engine::JsonObject* members = row.objectPtr();
    if (!members) {
        engine::Log::Error("language table: row " + where + " is not an object; skipped");
        return;
    }
    // The text is looked up before the key, so a row without this language is passed over silently
    // even when it has no key either.
    const engine::JsonValue* text = members->Find(language);
    if (!text) return;
    const engine::JsonValue* key = members->Find("key");
    if (!key) {
        engine::Log::Error("language table: row " + where + " has no \"key\"; skipped");
        return;
    }
    if (!key->isString() || !text->isString()) {
        engine::Log::Error("language table: row " + where + " has a \"key\" or \"" + language +
                           "\" that is not a string; skipped");
        return;
    }
    if (!column.emplace(key->asString(), text->asString()).second)
        engine::Log::Error("language table: key \"" + key->asString() + "\" repeated in row " + where +
                           "; the first row is kept");
}

std::unordered_map<std::string, std::string> ReadColumn(const engine::TextAsset* asset,
                                                        const std::string& language) {
    std::unordered_map<std::string, std::string> column;
    if (!asset) {
        engine::Log::Error("language table: no table asset");
        return column;
    }
    auto table = engine::ParseJson(asset->text());
    if (!table) {
        engine::Log::Error("language table is not valid JSON: " + table.error());
        return column;
    }
    // The name passed as `where` (array index or member name) is only for the log; the lookup key
    // comes from the row's "key" member in both layouts.
    if (const engine::JsonArray* rows = table->arrayPtr()) {
        for (std::size_t i = 0; i < rows->size(); ++i)
            AddRow((*rows)[i], std::to_string(i), language, column);
    } else if (const engine::JsonObject* rows = table->objectPtr()) {
        for (const auto& [name, row] : *rows) AddRow(row, "\"" + name + "\"", language, column);
    } else {
        engine::Log::Error("language table: expected an array or object of rows");
    }
    return column;
}

}  // namespace

// One instance lives for one GetMuti call and all lookups nested in it. depth rises and falls with
// the nesting, while budget only shrinks and both flags stay set once raised, which limits each of
// the two errors to one log entry per call.
struct MutilangManager::Resolution {
    std::string_view key;  // the key looked up, for the log
    int depth = 0;
    bool guardReported = false;
    std::size_t budget = kMaxResolvedBytes;
    bool exhausted = false;

    // Takes `bytes` from the budget; once it does not suffice, resolving stops (logged once).
    bool Spend(std::size_t bytes) {
        // A request equal to the remaining budget still fits. After the first refusal smaller
        // requests are refused too, so resolving cannot pick up again halfway.
        if (!exhausted && bytes <= budget) {
            budget -= bytes;
            return true;
        }
        if (!exhausted)
            engine::Log::Error("language table: resolving the references of \"" + Shortened(key) +
                               "\" needs more than " + std::to_string(kMaxResolvedBytes) +
                               " bytes (references that fan out?); the rest is left unresolved");
        exhausted = true;
        return false;
    }
};

void MutilangManager::Init() {
    LangConfigDic = ReadColumn(table_.get(), LanguageId());
}

std::string MutilangManager::LanguageId() const {
    return context_.LanguageId();
}

void MutilangManager::SetLanguage(const std::string& id) {
    context_.runLanguage.clear();
    context_.settingData.language = id;
    context_.ApplySetting(true);
    // The id has to be in place before this call, since Init reads it through LanguageId to choose
    // the column.
    LanguageChanged();
}

// The column and the version are both new before any handler runs: MutilangText, for one, looks
// its text up in the handler and stores languageVersion beside it.
void MutilangManager::LanguageChanged() {
    Init();
    ++languageVersion;
    if (OnLanguageChange.HasHandlers()) OnLanguageChange.Raise();
}

std::string MutilangManager::GetMuti(std::string_view key, const std::vector<std::string>& args) {
    Resolution state;
    state.key = key;
    return Lookup(key, args, state);
}

// References are expanded before arguments are filled in, so a "{0}" inside an embedded text takes
// the outer call's argument. Nested lookups pass no arguments and return such placeholders as they
// stand.
std::string MutilangManager::Lookup(std::string_view key, const std::vector<std::string>& args,
                                    Resolution& state) {
    if (key.empty()) return {};
    // An empty map counts as not yet read, so when reading gave no entries the next lookup with a
    // non-empty key reads the table again.
    if (LangConfigDic.empty()) Init();

    auto found = LangConfigDic.find(std::string(key));
    if (found == LangConfigDic.end()) {
        engine::Log::Info(Expand::SetColor("不存在的key[" + std::string(key) + "]", engine::Color::cyan()));
        return std::string(key);
    }
    std::string text = found->second;
    if (text.find("/*") != std::string::npos && text.find("*/") != std::string::npos)
        text = ResolveReferences(text, state);
    if (args.empty()) return text;

    std::vector<engine::FormatArg> formatArgs(args.begin(), args.end());
    auto formatted = engine::Format(text, formatArgs);
    if (!formatted) {
        engine::Log::Error("language text of \"" + std::string(key) + "\": " + formatted.error() +
                           "; arguments not filled in");
        return text;
    }
    return std::move(*formatted);
}

std::string MutilangManager::ResolveReferences(const std::string& text, Resolution& state) {
    // Every text read or built while resolving is paid for from one budget per lookup, so that
    // neither the result nor the work can grow beyond it, however the references fan out.
    if (!state.Spend(text.size())) return text;
    // Keys are read from each "/*" up to the next '*'; scanning goes on after that "*/".
    std::vector<std::string> keys;
    std::size_t end = text.size();  // where the resolvable part ends: at an unclosed "/*"
    for (std::size_t i = 0; i + 1 < text.size();) {
        if (text[i] != '/' || text[i + 1] != '*') {
            ++i;
            continue;
        }
        std::size_t close = text.find('*', i + 2);
        if (close == std::string::npos) {
            engine::Log::Error("language text \"" + Shortened(text) +
                               "\": \"/*\" without a closing '*' is left as text");
            // From here on the text is kept out of the stripping and replacing below and is
            // appended unchanged to the result.
            end = i;
            break;
        }
        keys.push_back(text.substr(i + 2, close - i - 2));
        i = close + 2;
    }

    std::string resolved = text.substr(0, end);
    ReplaceAll(resolved, "/*", "");
    ReplaceAll(resolved, "*/", "");
    // These views point into keys, which must not change while the loop runs.
    std::vector<std::string_view> done;
    for (const std::string& key : keys) {
        // A repeated reference was replaced everywhere the first time.
        if (key.empty() || Expand::Contains(done, std::string_view(key))) continue;
        done.push_back(key);
        // The outermost text has depth 0, so nested lookups run at depths 1 to 8, and references
        // found in a text at depth 8 stay as keys.
        if (state.depth >= kMaxReferenceDepth) {
            if (!state.guardReported)
                engine::Log::Error("language table: references nested deeper than " +
                                   std::to_string(kMaxReferenceDepth) + " levels at \"" + Shortened(key) +
                                   "\" (a text that embeds itself?); left as the key");
            state.guardReported = true;
            continue;
        }
        if (state.exhausted) break;
        ++state.depth;
        std::string sub = Lookup(key, {}, state);
        --state.depth;
        const std::size_t count = CountOf(resolved, key);
        // The new size is worked out before anything is built, so a text over the budget is never
        // made. For 10 bytes holding a 3-byte key twice and an 8-byte translation it is 10 - 6 +
        // 16 = 20; the charge is 30, for the text read and the text built.
        const std::size_t size = resolved.size() - count * key.size() + count * sub.size();
        if (!state.Spend(resolved.size() + size)) break;
        ReplaceAll(resolved, key, sub);
    }
    return resolved + text.substr(end);
}

}  // namespace splurge
