#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

// Lines and glyph positions of a text, in pixels of one font size. Lines break at '\n' and, when
// a width is given, before a glyph that would cross it: after the last space of the line for
// Latin words, anywhere next to a Chinese (wide) character, inside a word only when nothing else
// fits. Kept free of fonts and OpenGL so that the rules can be tested alone.
struct TextLayout {
    struct Glyph {
        char32_t c;
        std::size_t index;  // character index in the text
        int line;
        float x;  // pen position within its line
        float advance;
    };
    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;  // without trailing spaces
    float lineHeight = 0;

    float width() const;
    float height() const { return lineHeight * static_cast<float>(lineWidths.size()); }
    // Pen position (line, x) before the character at `index` (the end of the text for the last).
    std::pair<int, float> CaretAt(std::size_t index) const;

    static TextLayout Make(std::u32string_view text, float maxWidth, float lineHeight,
                           const std::function<float(char32_t)>& advance);
};

// Decodes UTF-8 into code points (a bad byte becomes U+FFFD, as the engine counts it).
std::u32string DecodeUtf8(std::string_view text);

// True where a line may break between `before` and `after`.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace platform::sdl
