#include <gtest/gtest.h>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

using namespace engine;

TEST(UITextMetrics, NarrowWideAndLineBreaks) {
    struct Case {
        const char* text;
        Vector2 size;  // at font size 20
    };
    const Case cases[] = {
        {"", {0, 0}},           {"abc", {33, 24}}, {"但代价是", {80, 24}}, {"$9999万", {5 * 11 + 20, 24}},
        {"a\nbcd\n", {33, 72}},  // the widest line; a final break starts an empty line
        {"ｘ", {20, 24}},        // full-width forms are wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Vector2 m = TextMetrics::Measure(c.text, 20);
        EXPECT_NEAR(m.x, c.size.x, 1e-4f);
        EXPECT_NEAR(m.y, c.size.y, 1e-4f);
    }
}

TEST(UIUtf8, LengthAndPrefixCountCodePoints) {
    struct Case {
        std::string text;
        std::size_t length;
        std::string firstTwo;
    };
    const Case cases[] = {
        {"ab", 2, "ab"},
        {"代价很高", 4, "代价"},
        {"a😀b", 3, "a😀"},
        {"\xe4\xbd", 2, "\xe4\xbd"},      // a cut sequence: each byte counts
        {"\xc0\x80z", 3, "\xc0\x80"},     // an overlong form is not a character
        {"\xed\xa0\x80", 3, "\xed\xa0"},  // nor is a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8::Length(c.text), c.length);
        EXPECT_EQ(Utf8::Prefix(c.text, 2), c.firstTwo);
    }
}
