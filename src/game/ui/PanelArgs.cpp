/*
 * Reads optional panel arguments by index, turning a missing or wrongly typed one into an empty
 * result instead of an exception.
 */
#include "game/ui/PanelArgs.h"

#include <string_view>

#include "engine/assets/Texture2D.h"

namespace splurge {

std::optional<std::string> TextArg(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    const std::any& a = args[index];
    // The pointer form of any_cast gives null on a mismatch and needs the exact stored type.
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    if (auto* v = std::any_cast<std::string_view>(&a)) return std::string(*v);
    if (auto* c = std::any_cast<const char*>(&a); c && *c) return std::string(*c);
    return std::nullopt;
}

std::shared_ptr<engine::Texture2D> PictureArg(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return nullptr;
    auto* picture = std::any_cast<std::shared_ptr<engine::Texture2D>>(&args[index]);
    return picture ? *picture : nullptr;
}

}  // namespace splurge
