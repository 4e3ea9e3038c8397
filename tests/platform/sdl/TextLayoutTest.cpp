/*
 * Checks line breaking, line widths, caret positions and UTF-8 decoding with made-up character
 * widths, so each expected value can be worked out by hand. TextLayout::Make takes the text, a
 * width limit, a line height and the Advance function; Lines turns its glyphs back into strings to
 * compare.
 */
#include <gtest/gtest.h>

#include "platform/sdl/TextLayout.h"

namespace platform::sdl {
namespace {

// Every character 10 pixels wide, Chinese ones 20: the rules, not a font, are under test.
float Advance(char32_t c) {
    return c < 0x80 ? 10.0f : 20.0f;
}

// The lines of a layout as text.
std::vector<std::u32string> Lines(const TextLayout& l) {
    // Sized by the line widths and not by the glyphs, so a line with no glyphs still appears as an
    // empty string.
    std::vector<std::u32string> lines(l.lineWidths.size());
    for (const auto& g : l.glyphs) lines[g.line] += g.c;
    return lines;
}

TEST(TextLayout, LinesBreakAtNewlinesAndAtTheWidthByTheRulesForWordsAndChineseCharacters) {
    struct Case {
        const char* name;
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // At 75, "one two" takes 70 and its space hangs over to 80, yet stays on the first line. At 45
    // four letters take 40 and a fifth would need 50.
    const Case cases[] = {
        {"no width: only newlines", U"但代价是:\n头发1根", 0, {U"但代价是:", U"头发1根"}},
        {"fits", U"one two", 70, {U"one two"}},
        {"Latin breaks after a space", U"one two three", 75, {U"one two ", U"three"}},
        {"a long word breaks inside", U"abcdefghij", 45, {U"abcd", U"efgh", U"ij"}},
        {"Chinese breaks anywhere", U"头发一根头发", 65, {U"头发一", U"根头发"}},
        {"mixed: before a Chinese character", U"price是100元", 75, {U"price是", U"100元"}},
        {"an empty line stays", U"a\n\nb", 0, {U"a", U"", U"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout l = TextLayout::Make(c.text, c.width, 12, Advance);
        EXPECT_EQ(Lines(l), c.lines);
        for (const auto& g : l.glyphs) {
            // Spaces are left out because one at a line's end may pass the limit.
            if (c.width > 0 && g.c != ' ') {
                EXPECT_LE(g.x + g.advance, c.width);
            }
        }
    }
}

TEST(TextLayout, WidthsLeaveOutTrailingSpacesAndTheCaretFollowsTheGlyphs) {
    TextLayout l = TextLayout::Make(U"ab cd", 35, 12, Advance);
    ASSERT_EQ(l.lineWidths.size(), 2u);
    EXPECT_EQ(l.lineWidths[0], 20);  // "ab " without its space
    EXPECT_EQ(l.lineWidths[1], 20);
    EXPECT_EQ(l.height(), 24);
    EXPECT_EQ(l.CaretAt(0), (std::pair<int, float>{0, 0}));
    EXPECT_EQ(l.CaretAt(4), (std::pair<int, float>{1, 10}));
    EXPECT_EQ(l.CaretAt(5), (std::pair<int, float>{1, 20}));  // the end
    EXPECT_EQ(TextLayout::Make(U"", 0, 12, Advance).CaretAt(0), (std::pair<int, float>{0, 0}));
}

// The three bytes of the Chinese character give one character, and the stray byte becomes U+FFFD
// instead of being dropped.
TEST(TextLayout, Utf8DecodingCountsABadByteAsOneCharacter) {
    EXPECT_EQ(DecodeUtf8("a代\xff"), (std::u32string{U'a', U'代', 0xFFFD}));
}

}  // namespace
}  // namespace platform::sdl
