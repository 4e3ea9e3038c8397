#include "game/flow/MinGanCiManager.h"

#include "engine/assets/TextAsset.h"

namespace splurge {
namespace {

// Latin letters in lower case; every other byte, UTF-8 sequences included, as it is.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

void MinGanCiManager::Init(const engine::TextAsset* minganci) {
    minganciHash = Cut(minganci ? std::string_view(minganci->text()) : std::string_view());
}

bool MinGanCiManager::InMinGanCi(std::string_view str) const {
    const std::string text = Lowered(str);
    for (const std::string& raw : minganciHash) {
        const std::string entry = Lowered(raw);
        // A line's carriage return stays in its entry, but the listed word ends before it.
        const std::string_view word = std::string_view(entry).substr(0, entry.find_last_not_of('\r') + 1);
        if (word.empty()) continue;
        if (entry.find(text) != std::string::npos || text.find(word) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> MinGanCiManager::Cut(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace splurge
