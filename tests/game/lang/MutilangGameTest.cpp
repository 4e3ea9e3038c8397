/*
 * Checks through the whole game that a language stored with the settings takes effect only after
 * Restart: the running game keeps answering with the Chinese text, and the restarted one reads the
 * stored "en" and answers in English.
 */
#include <gtest/gtest.h>

#include "game/lang/MutilangManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

class MutilangGameTest : public testing::GameFixture {};

TEST_F(MutilangGameTest, StoredLanguageSelectsItsColumnAfterTheNextStart) {
    {
        testsupport::LogCapture log;
        EXPECT_EQ(ctx().lang->GetMuti("但代价是"), "但代价是");
        EXPECT_TRUE(log.lines().empty());
    }
    ctx().settingData.language = "en";
    ctx().ApplySetting(true);
    EXPECT_EQ(ctx().lang->GetMuti("但代价是"), "但代价是");  // this run keeps its column

    Restart();
    EXPECT_EQ(ctx().settingData.language, "en");
    EXPECT_EQ(ctx().lang->GetMuti("但代价是"), "But the cost is");
}

}  // namespace
}  // namespace splurge
