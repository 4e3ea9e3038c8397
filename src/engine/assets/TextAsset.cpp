/*
 * Builds a text asset from raw bytes: a leading byte-order mark is skipped, the rest is checked as
 * UTF-8 one sequence at a time, and the bytes are copied into the asset's own string once they
 * pass.
 */
#include "engine/assets/TextAsset.h"

#include <string_view>

namespace engine {

bool IsValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte counts too, so more than `extra` bytes must remain: a three-byte lead with
        // 2 bytes left gives 2 <= 2 and fails before s[i + 2] is read past the end.
        if (n - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest code point that needs each number of continuation bytes: C0 80 decodes to 0,
        // below 0x80, so it is refused as overlong.
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

Result<TextAsset> TextAsset::FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!IsValidUtf8(text)) return Result<TextAsset>::Failure("not UTF-8 text");
    return TextAsset(std::move(name), std::string(text));
}

}  // namespace engine
