/*
 * Converts version strings to integers that compare in version order and back again, and turns
 * image bytes into a shared texture. Bad input comes back as a failed Result.
 */
#include "game/online/Expand.h"

#include <limits>

#include "engine/core/Excerpt.h"

namespace splurge::OnlineConfigMng {

engine::Result<int> Expand::StringToNumberVersion(std::string_view version) {
    using R = engine::Result<int>;
    // 64 bits hold the sum before the range check: a part has at most 9 digits, so the largest
    // product stays below 10^15.
    int64_t parts[3] = {0, 0, 0};
    std::size_t start = 0;
    // With <=, a trailing dot as in "1.2." yields an empty third part and fails, while "1.2"
    // leaves start past the end and stops after two parts.
    for (int i = 0; i < 3 && start <= version.size(); ++i) {
        const std::size_t dot = std::min(version.find('.', start), version.size());
        const std::string_view part = version.substr(start, dot - start);
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos)
            return R::Failure("version \"" + engine::Excerpt(version) + "\": part \"" +
                              engine::Excerpt(part) + "\" is not a number");
        if (part.size() > 9) return R::Failure("version \"" + engine::Excerpt(version) + "\" is too large");
        for (char c : part) parts[i] = parts[i] * 10 + (c - '0');
        start = dot + 1;
    }
    // Otherwise "1.1000.0" would give 2000000, the same as "2.0.0".
    if (parts[1] >= 1000 || parts[2] >= 1000)
        return R::Failure("version \"" + engine::Excerpt(version) +
                          "\": minor and patch parts must be below 1000");
    const int64_t number = parts[0] * 1000000 + parts[1] * 1000 + parts[2];
    // The highest version that fits a 32-bit int is "2147.483.647".
    if (number > std::numeric_limits<int>::max())
        return R::Failure("version \"" + engine::Excerpt(version) + "\" is too large");
    return static_cast<int>(number);
}

std::string Expand::NumberToStringVersion(int version) {
    return std::to_string(version / 1000000) + "." + std::to_string(version % 1000000 / 1000) + "." +
           std::to_string(version % 1000);
}

engine::Result<std::shared_ptr<engine::Texture2D>> Expand::GetSpriteFromBytes(
    std::span<const std::uint8_t> bytes) {
    using R = engine::Result<std::shared_ptr<engine::Texture2D>>;
    auto texture = engine::Texture2D::FromImage(bytes);
    if (!texture) return R::Failure(texture.error());
    return std::make_shared<engine::Texture2D>(std::move(*texture));
}

}  // namespace splurge::OnlineConfigMng
