/*
 * Decodes UTF-8 and places the characters on lines in one pass. Make appends a glyph with its pen
 * position for each character except '\r' and '\n', and when a glyph would cross the width it
 * moves the tail of the line down to the next one. Glyphs stay in text order and keep their source
 * index, which lets CaretAt turn a character index back into a position.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace platform::sdl {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(engine::Utf8::Decode(text, pos));
    return out;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;  // a space stays at the end of its line
    return before == ' ' || engine::TextMetrics::IsWide(before) || engine::TextMetrics::IsWide(after);
}

float TextLayout::width() const {
    float w = 0;
    for (float line : lineWidths) w = std::max(w, line);
    return w;
}

// Line ends have no glyph of their own, so an index on one gives the glyph after it; past the last
// glyph it is that glyph's right edge.
std::pair<int, float> TextLayout::CaretAt(std::size_t index) const {
    for (const Glyph& g : glyphs)
        if (g.index >= index) return {g.line, g.x};
    if (glyphs.empty()) return {0, 0};
    const Glyph& last = glyphs.back();
    return {last.line, last.x + last.advance};
}

TextLayout TextLayout::Make(std::u32string_view text, float maxWidth, float lineHeight,
                            const std::function<float(char32_t)>& advance) {
    TextLayout out;
    out.lineHeight = lineHeight;
    int line = 0;
    std::size_t lineStart = 0;  // first glyph of the current line
    float x = 0;
    auto finishLine = [&](std::size_t end) {
        float w = 0;
        for (std::size_t i = end; i > lineStart; --i) {
            const Glyph& g = out.glyphs[i - 1];
            if (g.c != ' ') {
                w = g.x + g.advance;
                break;
            }
        }
        out.lineWidths.push_back(w);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '\r') continue;
        if (c == '\n') {
            finishLine(out.glyphs.size());
            ++line;
            lineStart = out.glyphs.size();
            x = 0;
            continue;
        }
        const float a = advance(c);
        // Spaces may run past the width, and the first glyph of a line stays there even when it
        // alone is too wide.
        if (maxWidth > 0 && x + a > maxWidth && c != ' ' && out.glyphs.size() > lineStart) {
            // The latest break opportunity on this line; without one the word breaks here.
            std::size_t cut = out.glyphs.size();
            for (std::size_t k = out.glyphs.size(); k > lineStart + 1; --k)
                if (MayBreakBetween(out.glyphs[k - 2].c, out.glyphs[k - 1].c)) {
                    cut = k - 1;
                    break;
                }
            if (MayBreakBetween(out.glyphs.back().c, c)) cut = out.glyphs.size();
            // With a width of 50 and advances of 10, "ab cdef" overflows at e: cut is 3, the
            // finished line measures 20 without its space, c and d move to 0 and 10, and e follows
            // at 20.
            finishLine(cut);
            ++line;
            lineStart = cut;
            const float shift = cut < out.glyphs.size() ? out.glyphs[cut].x : x;
            for (std::size_t k = cut; k < out.glyphs.size(); ++k) {
                out.glyphs[k].x -= shift;
                out.glyphs[k].line = line;
            }
            x -= shift;
        }
        out.glyphs.push_back({c, i, line, x, a});
        x += a;
    }
    finishLine(out.glyphs.size());
    return out;
}

}  // namespace platform::sdl
