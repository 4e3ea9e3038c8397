/*
 * Checks how version strings turn into single comparable integers and back, and how raw image
 * bytes turn into a texture. Conversions that can fail return either a value or an error text, so
 * the success tests assert the result before dereferencing it and the failure tests compare the
 * whole message. Version parts are weighted 1000000, 1000 and 1, which is why minor and patch have
 * to stay below 1000.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/online/Expand.h"
#include "online/OnlineTestSupport.h"

namespace splurge::OnlineConfigMng {
namespace {

TEST(OnlineExpandTest, VersionStringsBecomeNumbersPartByPart) {
    struct Case {
        const char* version;
        int number;
    };
    // The last row is the largest 32-bit int: 2147 * 1000000 + 483 * 1000 + 647. One more in the
    // patch part is refused in the next test.
    const Case cases[] = {
        {"1.2.3", 1 * 1000000 + 2 * 1000 + 3},
        {"2.10.7", 2 * 1000000 + 10 * 1000 + 7},
        {"1.2.3.4", 1002003},  // further parts are ignored
        {"1.2.3.beta", 1002003},
        {"1.2", 1002000},  // missing parts count as 0
        {"7", 7000000},
        {"0.10.20", 10020},
        {"01.002.0003", 1002003},
        {"2147.483.647", 2147483647},
    };
    for (const Case& c : cases) {
        auto n = Expand::StringToNumberVersion(c.version);
        ASSERT_TRUE(n) << c.version << ": " << n.error();
        EXPECT_EQ(*n, c.number) << c.version;
    }
}

TEST(OnlineExpandTest, VersionStringsWithAPartThatIsNotANumberAreRefused) {
    struct Case {
        const char* version;
        const char* error;
    };
    // A minor part of 1000 is refused because 1.1000.0 would give 2000000, the same number as
    // 2.0.0. The ten-digit major part consists of digits only, so it must be reported as too large
    // and not as something that is no number.
    const Case cases[] = {
        {"", "version \"\": part \"\" is not a number"},
        {"1.x.3", "version \"1.x.3\": part \"x\" is not a number"},
        {"1..3", "version \"1..3\": part \"\" is not a number"},
        {"1.2.", "version \"1.2.\": part \"\" is not a number"},
        {"-1.0.0", "version \"-1.0.0\": part \"-1\" is not a number"},
        {" 1.0.0", "version \" 1.0.0\": part \" 1\" is not a number"},
        {"1.0.3a", "version \"1.0.3a\": part \"3a\" is not a number"},
        {"1.1000.0", "version \"1.1000.0\": minor and patch parts must be below 1000"},
        {"2147.483.648", "version \"2147.483.648\" is too large"},
        {"9999999999.0.0", "version \"9999999999.0.0\" is too large"},
    };
    for (const Case& c : cases) {
        auto n = Expand::StringToNumberVersion(c.version);
        ASSERT_FALSE(n) << c.version;
        EXPECT_EQ(n.error(), c.error);
    }
}

TEST(OnlineExpandTest, NumbersBecomeVersionStringsAgain) {
    EXPECT_EQ(Expand::NumberToStringVersion(10020), "0.10.20");
    EXPECT_EQ(Expand::NumberToStringVersion(0), "0.0.0");
    // Only plain three-part strings survive the round trip: "01.002.0003" also gives 1002003,
    // which reads back as "1.2.3".
    for (const char* v : {"1.2.3", "2.10.7", "0.0.1", "999.999.999"})
        EXPECT_EQ(Expand::NumberToStringVersion(*Expand::StringToNumberVersion(v)), v);
}

TEST(OnlineExpandTest, ImageBytesBecomeATextureOfTheirSize) {
    const std::string png = testing::Png(3, 2);
    auto sprite =
        Expand::GetSpriteFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    ASSERT_TRUE(sprite) << sprite.error();
    EXPECT_EQ((*sprite)->width(), 3);
    EXPECT_EQ((*sprite)->height(), 2);
    const std::uint8_t header[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    EXPECT_FALSE(Expand::GetSpriteFromBytes(header)) << "a header alone is no image";
}

}  // namespace
}  // namespace splurge::OnlineConfigMng
