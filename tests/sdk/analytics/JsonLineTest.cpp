/*
 * Builds single lines of JSON from a function's name and its arguments and compares the whole
 * text. Arguments are appended in the order of the calls, and Finish closes the array and the
 * object and adds the newline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "sdk/analytics/jsonline/JsonLine.h"

namespace sdk {
namespace {

std::string Line(void (*fill)(JsonLine&)) {
    JsonLine line("logger_f");
    fill(line);
    // Copied into a string, so the result doesn't depend on the local line's buffer.
    return std::string(line.Finish());
}

TEST(JsonLine, WritesEachKindOfArgumentInOrder) {
    struct Case {
        const char* name;
        void (*fill)(JsonLine&);
        const char* expected;
    };
    // 0.1f has to come out as 0.1, not as the 0.10000000149 it becomes as a double, and NaN
    // becomes null because JSON has no such number.
    const Case cases[] = {
        {"none", [](JsonLine&) {}, R"({"fn":"logger_f","args":[]})"},
        {"strings", [](JsonLine& l) { l.String("广告/banner"), l.String("@last"); },
         R"({"fn":"logger_f","args":["广告/banner","@last"]})"},
        {"null string", [](JsonLine& l) { l.String(static_cast<const char*>(nullptr)); },
         R"({"fn":"logger_f","args":[null]})"},
        {"ints and bools", [](JsonLine& l) { l.Int(-7), l.Bool(true), l.Bool(false); },
         R"({"fn":"logger_f","args":[-7,true,false]})"},
        {"floats",
         [](JsonLine& l) { l.Float(0.1f), l.Float(3), l.Float(std::numeric_limits<float>::quiet_NaN()); },
         R"({"fn":"logger_f","args":[0.1,3,null]})"},
        {"escapes", [](JsonLine& l) { l.String("a\"b\\c\nd\te\x01"); },
         R"({"fn":"logger_f","args":["a\"b\\c\nd\te\u0001"]})"},
        {"invalid UTF-8",
         [](JsonLine& l) {
             // 0xff can't occur in UTF-8 and becomes one U+FFFD (EF BF BD). E4 B8 starts a
             // three-byte character that never ends, and each of its two bytes is replaced.
             l.String(
                 "x\xff"
                 "y\xe4\xb8");
         },
         "{\"fn\":\"logger_f\",\"args\":[\"x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD\"]}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Line(c.fill), std::string(c.expected) + "\n") << c.name;
}

TEST(JsonLine, ALineLongerThanItsBufferIsWrittenWhole) {
    // Three times the buffer's size, so this one argument overflows it whatever the rest of the
    // line takes.
    const std::string big(3 * JsonLine::kStackBytes, 'x');
    JsonLine line("logger_onError");
    line.String("Exception");
    line.String(big);
    EXPECT_EQ(line.Finish(), R"({"fn":"logger_onError","args":["Exception",")" + big + "\"]}\n");
}

}  // namespace
}  // namespace sdk
