/*
 * Tests the panel that shows short messages: how long a tip lives, what its picture argument does,
 * how tips are sized, stacked and broken into lines. Most tests request the panel by name through
 * the UI manager; the first request needs a frame to load it, later ones show their tip within the
 * call. Lifetimes are checked by counting frames of 1/60 s. Line breaking is also tested alone as
 * a static function, and the last test shows a tip on the panel held by the context, without the
 * manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIManager.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

using Tips = std::vector<std::string>;

class TextTipPanelTest : public testing::GameFixture {
protected:
    // The message must be the first argument and the picture, if any, the second, so the message
    // goes in front of the rest.
    void Tip(const std::string& message, std::vector<std::any> more = {}) {
        more.insert(more.begin(), message);
        ctx().uiManager->ShowUIPanel("TextTipPanel", nullptr, more);
    }
    TextTipPanel* panel() { return ctx().uiManager->GetUIPanel<TextTipPanel>("TextTipPanel"); }
    // Gives an empty list while the panel is not loaded, so it can be compared at any time.
    Tips Visible() { return panel() ? panel()->VisibleTips() : Tips{}; }
    // Takes the last child as the newest tip. Nothing is checked, so the panel must be loaded and
    // have shown a tip.
    CommonUIItem& Newest() { return *panel()->gameObject().children().back()->GetComponent<CommonUIItem>(); }
};

TEST_F(TextTipPanelTest, TipsLiveTogetherAndEachLeavesTwoSecondsAfterItsStart) {
    Tip("一");
    Frames(1);  // the panel loads and shows the first tip
    Frames(30);
    Tip("二");
    Frames(30);
    Tip("三");
    EXPECT_EQ(Visible(), (Tips{"一", "二", "三"}));
    EXPECT_EQ(Newest().animators[0]->currentStateName(), "TextTipPanelAnim");

    Frames(55);  // 115 frames after the first tip
    EXPECT_EQ(Visible(), (Tips{"一", "二", "三"}));
    // Now 125 frames after the first tip, past its 120 frames (2 s). The second started 30 frames
    // later and has only 95 behind it.
    Frames(10);
    EXPECT_EQ(Visible(), (Tips{"二", "三"}));
    // Frame 155: the second tip is 125 frames old and gone, the third, started at 60, is 95 frames
    // old.
    Frames(30);
    EXPECT_EQ(Visible(), (Tips{"三"}));
    // Frame 185: the third tip has reached 185 - 60 = 125 frames as well.
    Frames(30);
    EXPECT_EQ(Visible(), Tips{});
}

TEST_F(TextTipPanelTest, TipsStayWhileTheGameIsPaused) {
    gm().ChangeGameState(GameState::Pause);
    Tip("暂停");
    // More than twice a tip's lifetime, none of which counts, because the lifetime runs in game
    // time.
    Seconds(5);
    EXPECT_EQ(Visible(), (Tips{"暂停"}));
    EXPECT_FLOAT_EQ(Newest().transform().localScale().x, 1) << "the pop plays in real time";

    gm().ChangeGameState(GameState::Gaming);
    // The full 2 s start only now: the tip is still there after 1.9 s and gone after 2.1 s.
    Seconds(1.9);
    EXPECT_EQ(Visible(), (Tips{"暂停"}));
    Seconds(0.2);
    EXPECT_EQ(Visible(), Tips{});
}

TEST_F(TextTipPanelTest, TheSecondArgumentShowsAPictureOnlyWhenItIsOne) {
    auto picture = std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>(4, 255));
    struct Case {
        const char* name;
        // Arguments that follow the message. A value of another type, such as the number or the
        // text below, must be ignored and leave the image switched off.
        std::vector<std::any> more;
        bool shown;
    };
    // Each tip reuses the item of the one before, so a picture must not stay behind.
    const Case cases[] = {{"picture", {picture}, true},
                          {"none", {}, false},
                          {"picture again", {picture}, true},
                          {"a number", {7}, false},
                          {"a text", {std::string("图")}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tip(c.name, c.more);
        Frames(1);
        engine::Image& image = *Newest().images[0];
        EXPECT_EQ(image.gameObject().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(image.picture(), picture);
        }
        EXPECT_EQ(Visible(), (Tips{c.name}));
        // Outlasts the 2 s lifetime, so the next case finds the item free and sees its own tip
        // alone.
        Seconds(2.1);
    }
}

TEST_F(TextTipPanelTest, AnItemFitsItsMessageInTheFrameItIsShown) {
    Tip("短");
    Frames(1);
    const std::string message = "一条相当长的提示信息";
    // No frame follows: the panel is loaded, so the tip appears within the call and its width must
    // already be right, not just after the next layout.
    Tip(message);
    // 40 units on the left and 40 on the right of a text measured at size 40.
    const float padding = 40 + 40;
    EXPECT_FLOAT_EQ(Newest().rectTransform().rect().width,
                    padding + engine::TextMetrics::Measure(message, 40).x);
}

TEST_F(TextTipPanelTest, TipsStackDownwardsFromTheTopCentre) {
    Tip("一");
    Frames(1);
    Tip("二");
    Frames(1);
    const auto& children = panel()->gameObject().children();
    ASSERT_EQ(children.size(), 2u);
    const engine::Rect first = engine::RectTransform::Ensure(*children[0]).screenRect();
    const engine::Rect second = engine::RectTransform::Ensure(*children[1]).screenRect();
    EXPECT_FLOAT_EQ(first.center().x, 960);
    EXPECT_FLOAT_EQ(second.center().x, 960);
    // With y growing upwards on a 1080 unit high screen, the first tip must lie between 648 and
    // 880.
    EXPECT_GT(first.yMin(), 1080 * 0.6f) << "in the upper part";
    EXPECT_LE(first.yMax(), 1080 - 200) << "below the counter's boxes (200 units high)";
    EXPECT_LE(second.yMax(), first.yMin()) << "the newer below the older, not overlapping";
}

// A message too wide for the narrowest screen is broken into lines that fit it.
TEST_F(TextTipPanelTest, ALongMessageIsShownOnLinesThatFitTheNarrowestScreen) {
    const std::string message =
        "This is a minor's account: play is allowed only on Fridays, Saturdays and Sundays from 20:00 to "
        "21:00";
    Tip(message);
    Frames(1);
    const std::string shown = Newest().texts[0]->text();
    EXPECT_EQ(engine::Utf8::Length(shown), engine::Utf8::Length(message)) << "a space became each break";
    EXPECT_NE(shown.find('\n'), std::string::npos);
    // The limit applies to the whole item, padding included, not to the text alone.
    EXPECT_LE(Newest().rectTransform().rect().width, 1080);
    EXPECT_EQ(Visible(), Tips{message}) << "the tip is the message as given";
}

TEST(TextTipBreakLines, BreaksAtSpacesAndBetweenWideCharactersWithinTheWidth) {
    // Widths are given in characters at size 40: a narrow one takes 0.55 × 40 = 22 units, a wide
    // one 40. In the mixed case, three wide and three narrow characters take 120 + 66 = 186 of 200
    // units, and one more wide character would make 226, so the line breaks there. A single word
    // longer than the width stays whole, and a break already in the message is kept.
    const struct {
        const char* message;
        float width;
        const char* lines;
    } cases[] = {
        {"short", 1000, "short"},
        {"one two three four", 5 * 0.55f * 40, "one\ntwo\nthree\nfour"},
        {"one two three four", 7 * 0.55f * 40, "one two\nthree\nfour"},
        {"unbreakable word", 4 * 0.55f * 40, "unbreakable\nword"},
        {"狂暴模式已开启 按住按钮开始撒钱", 7 * 40, "狂暴模式已开启\n按住按钮开始撒\n钱"},
        {"击杀有20%几率爆炸", 5 * 40, "击杀有20%\n几率爆炸"},
        {"a\nb c", 1 * 0.55f * 40, "a\nb\nc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string lines = TextTipPanel::BreakLines(c.message, 40, c.width);
        EXPECT_EQ(lines, c.lines);
        std::size_t start = 0;
        // The last line has no break after it, so the npos from find is cut down to the size;
        // start then becomes size + 1 and the loop ends.
        for (std::size_t end; start <= lines.size(); start = end + 1) {
            end = std::min(lines.find('\n', start), lines.size());
            const std::string line = lines.substr(start, end - start);
            // A line could have been broken further if it holds a space or a multi-byte character,
            // which makes it longer in bytes than in characters. Others, like "unbreakable" with
            // 11 × 22 = 242 units against 88, may exceed the width.
            const bool breakable =
                line.find(' ') != std::string::npos || line.size() > engine::Utf8::Length(line);
            if (breakable) {
                // The small margin absorbs float rounding when a line fills the width exactly.
                EXPECT_LE(engine::TextMetrics::Measure(line, 40).x, c.width + 0.01f) << line;
            }
        }
    }
}

TEST_F(TextTipPanelTest, TheScenePanelShowsTipsWithoutThePanelManager) {
    ASSERT_TRUE(ctx().textTipPanel);
    TextTipPanel& scenePanel = *ctx().textTipPanel;
    EXPECT_FALSE(scenePanel.IsOpen());
    scenePanel.Show(true, {std::string("桌面")});
    EXPECT_TRUE(scenePanel.IsOpen());
    EXPECT_EQ(scenePanel.VisibleTips(), (Tips{"桌面"}));
    // An empty dictionary shows that no second panel was requested on the way.
    EXPECT_TRUE(ctx().uiManager->panelDic.empty());
}

}  // namespace
}  // namespace splurge
