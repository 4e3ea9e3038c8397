#include "game/flow/MinGanCiManager.h"

#include "engine/assets/TextAsset.h"

namespace splurge {

void MinGanCiManager::Init(const engine::TextAsset* minganci) {
    minganciHash = Cut(minganci ? std::string_view(minganci->text()) : std::string_view());
}

bool MinGanCiManager::InMinGanCi(std::string_view str) const {
    for (const std::string& entry : minganciHash)
        if (entry.find(str) != std::string::npos) return true;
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
