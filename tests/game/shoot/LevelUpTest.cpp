/*
 * Covers the path from experience to a level-up and on to the chosen offer. AddExp fills the level
 * and opens the panel, which pauses the game and sorts the offers into rows; pressing a row's
 * button applies its change and lets the game go on. The rows and levelUpConfigs share one index
 * after the sort, and the tests rely on it. Offers that are locked, used up or broken are covered
 * too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShootGame.h"
#include "engine/assets/Texture2D.h"
#include "game/ui/CommonUIItem.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

class LevelUpTest : public testing::ShootGame {
protected:
    std::string RowText(std::size_t i, std::size_t text) {
        return mode().levelUpView->levelUpUIItems.at(i)->texts.at(text)->text();
    }
};

TEST_F(LevelUpTest, TheExperienceTableAndTheMultiplier) {
    // An entry counts for levels above its first number: level 3 still needs 5, and level 4 is the
    // first to need 10.
    mode().expConfigs = {{0, 5}, {3, 10}};
    for (auto [level, want] : {std::pair{1, 5}, {2, 5}, {3, 5}, {4, 10}, {7, 10}}) {
        mode().run.level = level;
        mode().RefreshNextLevelExp();
        EXPECT_EQ(mode().run.nextLevelExp, want) << level;
    }
    mode().run.level = 1;
    mode().run.exp = 0;
    // The loop above ended at level 7 with 10 needed, so the need has to be worked out again for
    // level 1.
    mode().RefreshNextLevelExp();
    values().expMulti = 1.5f;
    // Four times 1.5 is 6: 5 are spent on level 2 and 1 is carried over.
    for (int i = 0; i < 4; ++i) mode().AddExp(1);
    EXPECT_EQ(mode().run.level, 2);
    EXPECT_FLOAT_EQ(mode().run.exp, 1);
    EXPECT_EQ(mode().levelUpView->levelText->text(), "level.2");
}

TEST_F(LevelUpTest, OffersAreSortedStablyWithTheirSecondTexts) {
    // The three numbers are the limit, the unlocking level and the times already taken. At level
    // 3, c and d can be taken, a is locked until level 4 and b is used up at 2 of 2. Those that
    // can be taken come first, and each group keeps its order, which gives c, d, a, b.
    mode().levelUpConfigs = {{"a", "maxBullet+5", 2, 4, 0, std::vector<ValueChangeCommand>{}},
                             {"b", "damage+1", 2, 1, 2, std::vector<ValueChangeCommand>{}},
                             {"c", "damage+1", 3, 1, 1, std::vector<ValueChangeCommand>{}},
                             {"d", "damage+1", 1, 1, 0, std::vector<ValueChangeCommand>{}}};
    mode().run.level = 3;
    mode().ShowLevelUpPanel();
    std::vector<std::string> order;
    for (const auto& o : mode().levelUpConfigs) order.push_back(o.desc);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "d", "a", "b"}));
    EXPECT_EQ(RowText(0, 1), "升级(1/3)");
    EXPECT_EQ(RowText(2, 1), "4级解锁");
    EXPECT_EQ(RowText(3, 1), "升级(2/2)");
    EXPECT_EQ(mode().levelUpView->levelUpUIItems[2]->images[0]->color(),
              (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(mode().levelUpView->levelUpUIItems[2]->gameObject().name(), "LevelUpItem2");
    EXPECT_EQ(ctx().currentGameState, GameState::Pause);
}

// The plate a row shows is its tint times its picture; the description must stand out from it on
// rows that can be taken (tinted white) and on greyed ones alike.
TEST_F(LevelUpTest, EveryRowsDescriptionStandsOutFromItsPlate) {
    // Weighted brightness, since two colours of different hue can still be equally light and hard
    // to read on each other.
    auto luminance = [](engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    mode().run.level = 1;
    mode().ShowLevelUpPanel();
    bool sawAvailable = false, sawGreyed = false;
    for (std::size_t i = 0; i < mode().levelUpConfigs.size(); ++i) {
        const CommonUIItem& row = *mode().levelUpView->levelUpUIItems.at(i);
        const engine::Image& plate = *row.images.at(0);
        engine::Color shown = plate.color();
        // The first pixel stands for the whole picture; its bytes are scaled to 0..1 and
        // multiplied by the tint.
        if (const auto& picture = plate.picture()) {
            const auto& px = picture->pixels();
            shown = {shown.r * px[0] / 255.0f, shown.g * px[1] / 255.0f, shown.b * px[2] / 255.0f, 1};
        }
        const bool available = mode().levelUpConfigs[i].AvailableAt(mode().run.level);
        (available ? sawAvailable : sawGreyed) = true;
        EXPECT_GT(std::abs(luminance(row.texts.at(0)->color()) - luminance(shown)), 0.4f)
            << "row " << i << (available ? " (available)" : " (greyed)");
    }
    // Without a row of each kind, the loop would have checked only one of the two tints.
    EXPECT_TRUE(sawAvailable && sawGreyed);
}

TEST_F(LevelUpTest, ATapWithinASecondIsIgnoredAndALaterOneTaken) {
    mode().AddExp(10);
    ASSERT_EQ(ctx().currentGameState, GameState::Pause);
    // The magazine's row, wherever the data lists it.
    auto& offers = mode().levelUpConfigs;
    // Searched after AddExp, because opening the panel sorts the offers and an earlier index could
    // point at another row.
    const std::size_t row =
        static_cast<std::size_t>(std::find_if(offers.begin(), offers.end(),
                                              [](const auto& o) { return o.valueChange == "maxBullet+5"; }) -
                                 offers.begin());
    ASSERT_LT(row, offers.size());
    LevelUpConfig& magazine = offers[row];
    Seconds(0.5);
    mode().levelUpView->levelUpUIItems[row]->buttons[0]->Press();
    EXPECT_EQ(magazine.currentCount, 0);
    // Together with the first wait this makes 1.2 s, past the one-second guard, which has to run
    // on while the game is paused.
    Seconds(0.7);
    mode().levelUpView->levelUpUIItems[row]->buttons[0]->Press();
    // The reference names a place in the list, not an offer, so a new sort could have put another
    // offer there; this check makes the count below meaningful.
    EXPECT_EQ(magazine.valueChange, "maxBullet+5");
    EXPECT_EQ(magazine.currentCount, 1);
    EXPECT_EQ(values().maxBullet, 20);
    EXPECT_EQ(mode().gun->bulletCountText->text(), "0/20");
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming);
    EXPECT_FALSE(mode().levelUpView->levelUpPanel->activeSelf());
}

TEST_F(LevelUpTest, WithNothingToTakeThePanelClosesAtOnce) {
    for (auto& o : mode().levelUpConfigs) o.currentCount = o.maxCount;
    mode().ShowLevelUpPanel();
    EXPECT_FALSE(mode().levelUpView->levelUpPanel->activeSelf());
    EXPECT_EQ(ctx().currentGameState, GameState::Gaming);
}

TEST_F(LevelUpTest, ABrokenOfferIsLeftOutAndTheGameStarts) {
    // The running game is ended first, so that the bad offer is in the list when StartGame goes
    // through it.
    mode().EndGame();
    mode().levelUpConfigs.push_back({"broken", "noSuchField+1", 1, 1, 0, std::nullopt});
    testsupport::LogCapture log;
    mode().StartGame();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken"));
    // A bad entry costs only itself: it leaves the list, and the game still gets its values.
    for (const auto& o : mode().levelUpConfigs) EXPECT_NE(o.desc, "broken");
    EXPECT_TRUE(mode().shootValue != nullptr);
}

}  // namespace
}  // namespace splurge
