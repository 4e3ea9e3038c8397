#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Result.h"

namespace engine {

// A UTF-8 text file.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}

    // Fails on bytes that are not valid UTF-8; a leading byte-order mark is dropped.
    static Result<TextAsset> FromBytes(std::span<const std::uint8_t> bytes, std::string name = {});

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine
