/*
 * Decodes UTF-8 strictly, one code point per call; Length and Prefix only repeat Decode. Each call
 * moves at least one byte forward, which is what ends their loops.
 */
#include "engine/ui/Utf8.h"

namespace engine {

char32_t Utf8::Decode(std::string_view text, std::size_t& pos) {
    constexpr char32_t kReplacement = 0xFFFD;
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra;
    char32_t cp;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the replacement
        // branch.
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + extra >= text.size()) {  // the sequence runs past the end
        // Only the lead byte is skipped on failure, so the bytes after it are examined again: a
        // lone E2 82 counts as two characters.
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Indexed by the number of continuation bytes: E0 80 80 gives 0, below the 0x800 that three
    // bytes need.
    if (cp < kMinimum[extra] || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) {
        ++pos;
        return kReplacement;
    }
    pos += extra + 1;
    return cp;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) Decode(text, pos);
    return n;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) Decode(text, pos);
    // Decode never moves pos past the end, so substr cannot throw; the result views the caller's
    // text.
    return text.substr(0, pos);
}

}  // namespace engine
