/*
 * Tests Expand's text and time helpers: clock texts, version numbers, time stamps, rich-text tags,
 * relative paths and empty-string checks. Nearly all are pure functions of their arguments, so
 * tables of inputs and expected texts suffice. The exception is the local time zone, which the
 * time stamp test takes into account so that it passes in any zone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/util/Expand.h"

using engine::DateTime;
using splurge::Expand;

// Without the hour field the minutes run on past 59: 3725 s is 62 × 60 + 5, shown as 62:05.
// Minutes round down, so -5 s becomes minute -1 plus 55 seconds.
TEST(ExpandTextTest, ClockText) {
    struct Case {
        int time;
        bool haveHour;
        const char* text;
    } cases[] = {
        {59, false, "00:59"},     {60, false, "01:00"},   {75, false, "01:15"},
        {6000, false, "100:00"},  {3725, false, "62:05"}, {-5, false, "-01:55"},
        {3725, true, "01:02:05"}, {0, true, "00:00:00"},  {360000, true, "100:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand::GetTime(c.time, c.haveHour), c.text) << c.time;
}

// These two formats do not pad, so 3725 s reads 62:5 or 1:2:5.
TEST(ExpandTextTest, SecondsAsPlainNumbers) {
    EXPECT_EQ(Expand::FormatSecondMS(60), "1:0");
    EXPECT_EQ(Expand::FormatSecondMS(59), "0:59");
    EXPECT_EQ(Expand::FormatSecondMS(3725), "62:5");
    EXPECT_EQ(Expand::FormatSecondHMS(3600), "1:0:0");
    EXPECT_EQ(Expand::FormatSecondHMS(59), "0:0:59");
    EXPECT_EQ(Expand::FormatSecondHMS(3725), "1:2:5");
}

TEST(ExpandTextTest, VersionsRoundTripAndRejectMalformedText) {
    auto number = Expand::StringToNumberVersion("1.2.3");
    ASSERT_TRUE(number.ok());
    // The second and third parts have three decimal digits each, so a version survives the round
    // trip only while both stay below 1000.
    EXPECT_EQ(*number, 1 * 1000000 + 2 * 1000 + 3);
    EXPECT_EQ(Expand::NumberToStringVersion(*number), "1.2.3");
    EXPECT_EQ(Expand::NumberToStringVersion(10020305), "10.20.305");
    EXPECT_EQ(*Expand::StringToNumberVersion("1.2.3.9"), 1002003) << "parts after the third are ignored";
    for (const char* bad : {"1.2", "", "1.x.3", "1..3", "1.2.", "v1.2.3"})
        EXPECT_FALSE(Expand::StringToNumberVersion(bad).ok()) << bad;
}

TEST(ExpandTextTest, TimeStamps) {
    // The civil time that local clocks showed at the Unix epoch, for example 08:00 in a zone eight
    // hours ahead of UTC. ToTimeStamp takes local times, so its inputs are counted from here.
    const int64_t localEpoch =
        DateTime::FromCivil(1970, 1, 1).ticks + DateTime::LocalOffsetSeconds(0) * DateTime::kTicksPerSecond;
    auto at = [&](double seconds) {
        return DateTime{localEpoch + static_cast<int64_t>(seconds * DateTime::kTicksPerSecond)};
    };
    EXPECT_EQ(Expand::ToTimeStamp(at(90)), 90);
    EXPECT_EQ(Expand::ToTimeStamp(at(90.9)), 90);
    EXPECT_EQ(Expand::ToTimeStamp(at(-1.5)), -1) << "truncated toward zero";
    // A signed 32-bit count of seconds ends in January 2038.
    EXPECT_EQ(Expand::ToTimeStamp(DateTime::FromCivil(2100, 1, 1)), INT_MAX) << "beyond 32 bits saturates";
    EXPECT_EQ(Expand::ConvertTimestamp(86400), DateTime::FromUnix(86400, true));
    // GetTimeStamp counts milliseconds from 08:00 on 1 January 1970 whatever the local zone is, so
    // 1.5 s after that gives 1500.
    EXPECT_DOUBLE_EQ(Expand::GetTimeStamp(DateTime::FromCivil(1970, 1, 1, 8, 0, 1, 500)), 1500.0);
    EXPECT_TRUE(Expand::IsSameDay(DateTime::FromCivil(2024, 3, 9, 0, 0, 1),
                                  DateTime::FromCivil(2024, 3, 9, 23, 59, 59)));
    EXPECT_FALSE(Expand::IsSameDay(DateTime::FromCivil(2024, 3, 9), DateTime::FromCivil(2024, 4, 9)));
}

TEST(ExpandTextTest, RichTextMarkup) {
    EXPECT_EQ(Expand::SetColor("hi", engine::Color::cyan()), "<color=#00FFFF>hi</color>");
    // Alpha is left out of the tag, and 0.5 × 255 = 127.5 rounds up to 80 in hex. Channels outside
    // 0 to 1 are clamped, as the next case shows.
    EXPECT_EQ(Expand::SetColor("hi", engine::Color(1, 0.5f, 0, 0.2f)), "<color=#FF8000>hi</color>");
    EXPECT_EQ(Expand::SetColor("{0}", engine::Color(2, -1, 0)), "<color=#FF0000>{0}</color>");
    EXPECT_EQ(Expand::SetColor("hi", "ff0000"), "<color=#ff0000>hi</color>");
    EXPECT_EQ(Expand::SetSize("a", 12), "<size=12>a</size>");
    EXPECT_EQ(Expand::SetSize("a", 12.5f), "<size=12.5>a</size>");
    EXPECT_EQ(Expand::SetBlod("a"), "<b>a</b>");
}

TEST(ExpandTextTest, RelativePath) {
    struct Case {
        const char *path, *base, *result;
    } cases[] = {
        {"C:\\a\\b\\c.txt", "C:\\a", "b/c.txt"},
        {"C:/a/b", "C:\\a", "b"},
        {"a/b/a/b/c", "a/b", "/c"},  // every occurrence removed, then one leading "/"
        {"/x/y", "", "x/y"},
        {"", "x", ""},
        {"C:\\a", "C:/a", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand::RelativePath(c.path, c.base), c.result) << c.path;
}

TEST(ExpandTextTest, NullOrEmpty) {
    const std::string empty, text = "x";
    // The pointer overload takes null as empty, so a caller need not test the pointer first.
    EXPECT_TRUE(Expand::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(Expand::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Expand::IsNullOrEmpty(&text));
    EXPECT_FALSE(Expand::NotNullOrEmpty(""));
    EXPECT_TRUE(Expand::NotNullOrEmpty("x"));
}
