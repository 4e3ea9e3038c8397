/*
 * Estimates text size from character classes alone, walking the UTF-8 string once and tracking the
 * current line, the widest line and the line count.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

bool TextMetrics::IsWide(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    // The East Asian wide and full-width blocks, plus the common emoji planes.
    static constexpr Range kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
    };
    // Both ends of a range are inclusive.
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [c](Range r) { return c >= r.first && c <= r.last; });
}

Vector2 TextMetrics::Measure(std::string_view text, float fontSize) {
    if (text.empty()) return {};
    float widest = 0, line = 0;
    int lines = 1;
    for (std::size_t pos = 0; pos < text.size();) {
        // Decode moves pos past the character, which is why the loop header has no increment.
        char32_t c = Utf8::Decode(text, pos);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else if (c != '\r') {
            line += Advance(c, fontSize);
        }
    }
    // The last line has no newline to close it, so it is compared here. "ab\nc" at size 10 gives
    // widths 11 and 5.5 and a result of (11, 24).
    return {std::max(widest, line), lines * kLineHeight * fontSize};
}

}  // namespace engine
