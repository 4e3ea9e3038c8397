#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Texture2D.h"
#include "engine/core/Result.h"

namespace splurge::OnlineConfigMng {

// The online-configuration module's own small helpers (apart from the game's Expand).
class Expand {
public:
    // "major.minor.patch" as major × 1,000,000 + minor × 1,000 + patch: "2.10.7" gives 2010007.
    // Parts past the third are ignored and missing parts count as 0 ("1.2" gives 1002000). A part
    // that is not plain decimal digits, a minor or patch part of 1000 or more (it would sort wrongly)
    // and a number beyond the int range are failures naming the version.
    static engine::Result<int> StringToNumberVersion(std::string_view version);
    // The inverse: 10020 gives "0.10.20".
    static std::string NumberToStringVersion(int version);
    // Decodes an encoded image (PNG, JPEG, ...) into a texture of the image's size. The engine's
    // images show a whole texture, so the texture serves as the sprite.
    static engine::Result<std::shared_ptr<engine::Texture2D>> GetSpriteFromBytes(
        std::span<const std::uint8_t> bytes);
};

}  // namespace splurge::OnlineConfigMng
