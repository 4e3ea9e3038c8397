/*
 * Checks how raw bytes become text and texture assets: what is decoded, what is refused, and when.
 * Input is built in memory, with the Png helper encoding pixels that the decoder must give back
 * unchanged. Textures are tried both with decoding at load time and with decoding put off until
 * pixels() is called, where damaged data shows up later than a damaged header.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::testing;

TEST(AssetText, KeepsUtf8AndDropsByteOrderMark) {
    std::string body = "key\t钱\n";
    auto r = TextAsset::FromBytes(Bytes(body.begin(), body.end()), "lang");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(), body);
    EXPECT_EQ(r->name(), "lang");
    std::string withBom = "\xEF\xBB\xBF" + body;
    EXPECT_EQ(TextAsset::FromBytes(Bytes(withBom.begin(), withBom.end()))->text(), body);
    EXPECT_EQ(TextAsset::FromBytes(Bytes{})->text(), "");
}

TEST(AssetText, RefusesMalformedUtf8) {
    // In order: a lone continuation byte, an overlong two-byte form, a three-byte form cut after
    // two, the surrogate U+D800, U+110000 just past the last code point, and a byte that UTF-8
    // never uses. None holds a zero byte, so building a string from the pointer keeps the whole
    // sequence.
    for (const char* bad : {"\x80", "\xC0\x80", "\xE4\xB8", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"}) {
        std::string s(bad);
        EXPECT_FALSE(TextAsset::FromBytes(Bytes(s.begin(), s.end()))) << ::testing::PrintToString(s);
    }
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x92\xB0"));  // four-byte form
}

TEST(AssetTexture, DecodesPngToRgba) {
    Bytes rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    auto r = Texture2D::FromImage(Png(2, 2, 4, rgba), "pic");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->width(), 2);
    EXPECT_EQ(r->height(), 2);
    EXPECT_EQ(r->pixels(), rgba);  // top row first
    EXPECT_EQ(r->name(), "pic");

    // One grey channel is widened to RGBA: 77 is repeated for red, green and blue, and the absent
    // alpha becomes 255.
    auto gray = Texture2D::FromImage(Png(1, 1, 1, {77}));
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->pixels(), (Bytes{77, 77, 77, 255}));
}

TEST(AssetTexture, RefusesBadImages) {
    EXPECT_FALSE(Texture2D::FromImage(Bytes{}));
    EXPECT_FALSE(Texture2D::FromImage(Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'}));
    Bytes truncated = Png(4, 4, 3, Bytes(48, 9));
    // Cutting the file in half keeps the header at its start but loses the end of the image, so
    // the size is still readable while the pixels are not.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(Texture2D::FromImage(truncated));
    // One pixel over the width limit and only one high, with just as many bytes as the size calls
    // for, so the width is the only thing wrong.
    EXPECT_FALSE(Texture2D::FromImage(Png(Texture2D::kMaxSize + 1, 1, 1, Bytes(Texture2D::kMaxSize + 1, 0))));
}

TEST(AssetTexture, DecodesOnFirstUse) {
    Bytes rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    auto lazy = Texture2D::FromImage(Png(2, 1, 4, rgba), "lazy", Texture2D::Decode::OnFirstUse);
    ASSERT_TRUE(lazy) << lazy.error();
    EXPECT_EQ(lazy->width(), 2);
    EXPECT_EQ(lazy->height(), 1);
    EXPECT_EQ(lazy->pixels(), rgba);

    // A sound header over damaged data loads; drawing it shows transparent pixels and says why.
    Bytes truncated = Png(4, 4, 3, Bytes(48, 9));
    truncated.resize(truncated.size() / 2);
    auto damaged = Texture2D::FromImage(truncated, "damaged", Texture2D::Decode::OnFirstUse);
    ASSERT_TRUE(damaged) << damaged.error();
    testsupport::LogCapture logs;
    // The substitute has four bytes per pixel although the source had three: 4 x 4 x 4 = 64 zeros.
    // pixels() is called twice but one error is counted, so a failed decode is not reported again.
    EXPECT_EQ(damaged->pixels(), Bytes(4 * 4 * 4, 0));
    EXPECT_EQ(damaged->pixels().size(), 64u);
    EXPECT_EQ(logs.Errors(), 1);
    EXPECT_TRUE(logs.Contains(LogType::Error, "\"damaged\""));

    EXPECT_FALSE(Texture2D::FromImage(Bytes{'n', 'o', 't'}, "", Texture2D::Decode::OnFirstUse));
}
