/*
 * Checks how asset addresses are turned into relative file paths, and which addresses and mappings
 * are refused. One parameterised test sets up the same three mappings for every address in the
 * table, then compares the result or expects an error. A separate test covers mappings that must
 * not be accepted in the first place.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetPathMap.h"

using namespace engine;

namespace {

struct PathCase {
    const char* address;
    const char* expected;  // nullptr: refused
};

class AssetPathMapTest : public ::testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(AssetPathMapTest, ResolvesOrRefuses) {
    AssetPathMap map;
    ASSERT_TRUE(map.MapPrefix("Assets/Art/", "textures"));
    // This prefix lies inside the previous one, so both match "Assets/Art/UI/frame.png". One
    // target is given with a closing slash and the other without; both must join to the rest with
    // a single slash.
    ASSERT_TRUE(map.MapPrefix("Assets/Art/UI/", "ui/"));
    ASSERT_TRUE(map.MapPrefix("Assets/Sound/shot.mp3", "audio/shot.wav"));
    const PathCase& c = GetParam();
    Result<std::string> r = map.Resolve(c.address);
    if (c.expected) {
        ASSERT_TRUE(r) << r.error();
        EXPECT_EQ(*r, c.expected);
    } else {
        EXPECT_FALSE(r) << *r;
    }
}

// Without a mapping, "Assets/data/offers.json" only loses "Assets/". The bare "Assets/" would then
// leave nothing and is refused like the empty address. Backslashes count as separators when
// looking for absolute paths and "..".
INSTANTIATE_TEST_SUITE_P(
    AssetPaths, AssetPathMapTest,
    ::testing::Values(PathCase{"Assets/Art/教学.png", "textures/教学.png"},
                      PathCase{"Assets/Art/UI/frame.png", "ui/frame.png"},  // longest prefix wins
                      PathCase{"Assets/Sound/shot.mp3", "audio/shot.wav"},  // a whole address
                      PathCase{"Assets/data/offers.json", "data/offers.json"},
                      PathCase{"lang/lang.txt", "lang/lang.txt"}, PathCase{"", nullptr},
                      PathCase{"Assets/", nullptr}, PathCase{"/etc/passwd", nullptr},
                      PathCase{"\\etc\\passwd", nullptr}, PathCase{"C:/x.png", nullptr},
                      PathCase{"Assets/../secret.txt", nullptr}, PathCase{"Assets/Art/../../x", nullptr},
                      PathCase{"data\\..\\..\\x", nullptr}, PathCase{"..", nullptr}));

TEST(AssetPathMap, RefusesUnsafeMappings) {
    AssetPathMap map;
    EXPECT_FALSE(map.MapPrefix("Assets/X/", "../outside"));
    EXPECT_FALSE(map.MapPrefix("Assets/X/", "/abs"));
    EXPECT_FALSE(map.MapPrefix("", "x"));
    Result<std::string> r = map.Resolve("Assets/X/a.png");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "X/a.png");  // the refused mapping left the default rule in place
}
