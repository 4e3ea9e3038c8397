#include <gtest/gtest.h>

#include <string>

#include "engine/core/Excerpt.h"

namespace engine {
namespace {

TEST(Excerpt, EscapesWhatIsNotReadableAndCutsLongTexts) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string excerpt;
    } cases[] = {
        {"plain 你好", 200, "plain 你好"},
        {std::string("a\0b\tc\x7f", 6), 200, "a\\x00b\\x09c\\x7F"},
        {"\xff\xfe", 200, "\\xFF\\xFE"},
        // C1 controls, then U+00A0, which is none
        {"\xc2\x85\xc2\x9f\xc2\xa0", 200, "\\xC2\\x85\\xC2\\x9F\xc2\xa0"},
        {"\xe4\xbd", 200, "\\xE4\\xBD"},                    // a character cut short
        {"\xc0\xaf", 200, "\\xC0\\xAF"},                    // an overlong form
        {"\xed\xa0\x80", 200, "\\xED\\xA0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", 200, "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"abcdef", 4, "abcd..."},
        {"你好", 4, "你..."},  // cut between characters, never inside one
        {"a\x01", 4, "a..."},
        {"abcd", 4, "abcd"},
    };
    for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text, c.max), c.excerpt) << c.text;
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(Excerpt(huge).size(), 203u);
    EXPECT_EQ(Escaped(huge), huge);
    EXPECT_EQ(Escaped("line\nfeed\x1b"), "line\\x0Afeed\\x1B");
}

}  // namespace
}  // namespace engine
