#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/util/Callbacks.h"

namespace splurge {

// The language table: the current language's column, read from the game manager's table asset on
// the first lookup and kept for the run. Lookups resolve embedded references "/*KEY*/" and fill
// "{0}", "{1}", ... with their arguments. Main thread only.
class MutilangManager {
public:
    MutilangManager() = delete;

    // key → text of the current language; empty until the first lookup.
    static std::unordered_map<std::string, std::string> LangConfigDic;

    // Deepest chain of embedded references that is resolved; deeper references (a text that embeds
    // itself, directly or through others) stay as their own key.
    static constexpr int kMaxReferenceDepth = 8;
    // Most bytes one lookup may read and build while resolving references, nested lookups
    // included; it bounds the result and the work. Beyond it the remaining references stay as
    // their keys. The game's texts need a few hundred.
    static constexpr std::size_t kMaxResolvedBytes = 64 * 1024;
    // Largest language table read.
    static constexpr std::size_t kMaxTableBytes = std::size_t{1} << 20;

    // (Re)builds LangConfigDic from the table.
    static void Init();
    // The text of `key` in the current language; the key itself when it is missing (logged), ""
    // for an empty key.
    static std::string GetMuti(std::string_view key, const std::vector<std::string>& args = {});
    // The settings record's language id; "cn" when no game is running.
    static std::string LanguageId();
    // Forgets the loaded column, so that the next lookup reads the table again.
    static void ForceReload();
    // After the language id changed: reads the new column and raises OnLanguageChange, so that the
    // texts on screen follow at once.
    static void LanguageChanged();
    // Raised by LanguageChanged; languageVersion counts the changes, so that a text switched off
    // meanwhile can tell that it is stale when it comes back.
    static VoidNullFunction OnLanguageChange;
    static int languageVersion;

private:
    struct Resolution;
    static std::string Lookup(std::string_view key, const std::vector<std::string>& args, Resolution& state);
    static std::string ResolveReferences(const std::string& text, Resolution& state);
};

}  // namespace splurge
