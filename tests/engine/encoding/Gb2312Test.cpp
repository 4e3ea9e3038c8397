/*
 * Checks that GB2312 bytes decode to exact UTF-8 text, and that other bytes are refused with a
 * message giving the offset of the offending character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/encoding/Gb2312.h"

namespace engine {
namespace {

// Chars above 0x7F may be negative; converting them to uint8_t wraps them back to the byte that
// was written.
std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Gb2312Test, DecodesChineseAndAsciiExactly) {
    // "最新版本" is D7EE D0C2 B0E6 B1BE in GB2312.
    auto text = DecodeGb2312(Bytes("{\"\xD7\xEE\xD0\xC2\xB0\xE6\xB1\xBE\": \"1.2.0\"}"));
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, "{\"最新版本\": \"1.2.0\"}");
    auto empty = DecodeGb2312({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");
}

TEST(Gb2312Test, RefusesBytesThatAreNotGb2312WithTheirOffset) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    // The offset is that of the character's first byte, even when its second byte is the wrong
    // one: in a, B0, 41 the error is at byte 1, not 2.
    const Case cases[] = {
        {"bytes no GB2312 text uses", "ok\xFF\xFF", "not GB2312 text: bad byte sequence at byte 2"},
        {"a GBK-only character", "\x81\x40", "not GB2312 text: bad byte sequence at byte 0"},
        {"a lead byte followed by ASCII", "a\xB0\x41", "not GB2312 text: bad byte sequence at byte 1"},
        {"UTF-8 text", "\xE6\x9C\x80", "not GB2312 text: bad byte sequence at byte 0"},
        {"a character cut off at the end", "ab\xD7", "GB2312 text ends inside a character at byte 2"},
    };
    for (const Case& c : cases) {
        auto text = DecodeGb2312(Bytes(c.bytes));
        ASSERT_FALSE(text) << c.what;
        EXPECT_EQ(text.error(), c.error) << c.what;
    }
}

}  // namespace
}  // namespace engine
