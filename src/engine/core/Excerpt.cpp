#include "engine/core/Excerpt.h"

#include <cstdio>

namespace engine {
namespace {

// Length of the well-formed UTF-8 character at `pos`, or 0 when none starts there.
std::size_t CharacterLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (pos + length > text.size() || byte(pos + 1) < low || byte(pos + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = CharacterLength(text, pos);
        const auto lead = static_cast<unsigned char>(text[pos]);
        // C0 and C1 controls (U+0080 to U+009F is 0xC2 0x80 to 0xC2 0x9F): terminals act on both.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0;
        const bool escaped = length == 0 || lead < 0x20 || lead == 0x7F || c1;
        if (out.size() + (escaped ? 4 : length) > maxBytes) break;
        if (escaped) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", lead);
            out += hex;
            ++pos;
        } else {
            out.append(text, pos, length);
            pos += length;
        }
    }
    if (pos < text.size()) out += "...";
    return out;
}

}  // namespace engine
