#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

// The text measurement that layout uses. Deliberately simple and font-independent, so that layout is
// identical headless and windowed: a narrow character advances 0.55 × the font size, a wide one
// (CJK, kana, hangul, full-width forms, emoji) 1 × the font size; lines are 1.2 × the font size
// apart and break only at '\n'.
class TextMetrics {
public:
    static constexpr float kNarrowAdvance = 0.55f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeight = 1.2f;

    static bool IsWide(char32_t c);
    static float Advance(char32_t c, float fontSize) {
        return (IsWide(c) ? kWideAdvance : kNarrowAdvance) * fontSize;
    }

    // Width of the widest line and height of all lines; (0, 0) for an empty text.
    static Vector2 Measure(std::string_view text, float fontSize);
};

}  // namespace engine
