#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "game/util/Callbacks.h"

namespace splurge {

class GameContext;

// The language table: the column of the context's language, read from the table asset on the first
// lookup and kept for the run. Lookups resolve embedded references "/*KEY*/" and fill "{0}", "{1}",
// ... with their arguments. Main thread only.
class MutilangManager {
public:
    MutilangManager(GameContext& context, std::shared_ptr<engine::TextAsset> table)
        : context_(context), table_(std::move(table)) {}
    MutilangManager(const MutilangManager&) = delete;
    MutilangManager& operator=(const MutilangManager&) = delete;

    // key → text of the current language; empty until the first lookup.
    std::unordered_map<std::string, std::string> LangConfigDic;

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
    void Init();
    // The text of `key` in the current language; the key itself when it is missing (logged), ""
    // for an empty key.
    std::string GetMuti(std::string_view key, const std::vector<std::string>& args = {});
    // The context's language id.
    std::string LanguageId() const;
    // The player chose a language: stored in the settings, in force for this run too, and every
    // text on screen follows.
    void SetLanguage(const std::string& id);
    // After the language id changed: reads the new column and raises OnLanguageChange, so that the
    // texts on screen follow at once.
    void LanguageChanged();
    // Raised by LanguageChanged; languageVersion counts the changes, so that a text switched off
    // meanwhile can tell that it is stale when it comes back.
    VoidNullFunction OnLanguageChange;
    int languageVersion = 0;

private:
    struct Resolution;
    std::string Lookup(std::string_view key, const std::vector<std::string>& args, Resolution& state);
    std::string ResolveReferences(const std::string& text, Resolution& state);

    GameContext& context_;
    std::shared_ptr<engine::TextAsset> table_;
};

}  // namespace splurge
