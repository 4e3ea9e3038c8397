#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace splurge {

// Screens custom offers against the sensitive-word list, one entry a line of the shared-asset
// bundle's word list.
class MinGanCiManager {
public:
    std::vector<std::string> minganciHash;  // the entries in file order

    // Reads the word list (the game manager's shared asset); none gives the one empty entry.
    void Init(const engine::TextAsset* minganci);
    // True when a listed word contains `str` or `str` contains a listed word, Latin letters in
    // either case; empty entries list no word.
    bool InMinGanCi(std::string_view str) const;

    // The entries of a word list text: cut at every line feed, empty pieces included, so a final
    // line break adds an empty entry and a carriage return before it stays in its entry.
    static std::vector<std::string> Cut(std::string_view text);
};

}  // namespace splurge
