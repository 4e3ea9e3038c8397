// The sensitive-word list: any bytes as the list asset (and, after a NUL byte, a text to screen), read
// as the game reads it. The entries put back together give the list; every entry that lists a word
// is flagged, alone and inside a longer text, and the empty text is flagged when the list has a word.
#include <memory>

#include "FuzzSupport.h"
#include "engine/assets/TextAsset.h"
#include "game/flow/MinGanCiManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::Parts(fuzz::Text(data, size), 2);
    auto list = engine::TextAsset::FromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(parts[0].data()), parts[0].size()), "minganci");
    if (!list) return 0;
    splurge::MinGanCiManager words;
    words.Init(&*list);
    const std::vector<std::string>& entries = words.minganciHash;
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i) joined += (i ? "\n" : "") + entries[i];
    fuzz::Require(joined == list->text(), "the entries put together give the list");
    // A few entries are enough: each screening reads the whole list. A line's carriage return is no
    // part of its word; a line of nothing else lists none.
    bool anyWord = false;
    for (std::size_t i = 0; i < entries.size() && i < 64; ++i) {
        if (entries[i].find_first_not_of('\r') == std::string::npos) continue;
        anyWord = true;
        fuzz::Require(words.InMinGanCi(entries[i]), "every entry is flagged");
        fuzz::Require(words.InMinGanCi("<" + entries[i] + ">"), "a text that holds an entry is flagged");
    }
    if (anyWord) fuzz::Require(words.InMinGanCi(""), "the empty text is flagged");
    if (parts.size() > 1) (void)words.InMinGanCi(parts[1]);
    return 0;
}
