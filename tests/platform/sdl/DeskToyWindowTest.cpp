/*
 * Plays the real game in a window from short scripts and judges it by its screenshots.
 * WindowedGame assembles platform, context, engine, main scene and script runner in that order,
 * and takes them down so that nothing outlives what it uses. Between scripts the tests look into
 * the live scene, change a text or ask for the focus. They then compare pictures pixel by pixel
 * inside rectangles taken from the controls, so they do not depend on a stored reference image.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "app/GameDump.h"
#include "app/InputVerbs.h"
#include "app/RunSetUp.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/context/ChannelConfig.h"
#include "game/scene/MainScene.h"
#include "platform/sdl/WindowTestSupport.h"
#include "support/TempDir.h"

namespace splurge::testing {
namespace {

// The whole game in a window, played line by line by a runner, with the scene at hand between
// lines (what `splurge --script` does, opened up for inspection).
class WindowedGame {
public:
    explicit WindowedGame(const std::string& dataDir) : platform_(OpenPlatformOrNull({{}, true})) {
        if (!platform_) throw std::runtime_error("cannot open the platform");  // fails the test
        const std::string assets = FindAssetsDir();
        engine::EngineConfig config;
        config.dataDir = dataDir;
        config.assetsDir = assets;
        // The engine takes its screen size from the window that was opened, so control rectangles
        // and screenshot pixels share one scale.
        config.screenWidth = platform_->width();
        config.screenHeight = platform_->height();
        auto channel = LoadChannelConfig(assets, "desktop");
        // An ASSERT cannot be used in a constructor, so a failed load is recorded as a test
        // failure and the set-up goes on with a default configuration.
        EXPECT_TRUE(channel) << channel.error();
        context_ = std::make_unique<GameContext>(channel ? *channel : ChannelConfig{}, "");
        game_.context = context_.get();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        platform_->Attach(*engine_);
        game_.gameManager = BuildMainScene(*engine_, *context_, assets);
        runner_ = std::make_unique<ScenarioRunner>(*engine_, 60, devNull_);
        // The filler reads game_ when a dump is made, so it relies on the context and game manager
        // stored there above.
        runner_->SetDumpFiller([this](engine::JsonObject& dump) { FillGameDump(dump, game_); });
        runner_->SetScreenshotter(
            [this](const std::string& path) { return platform_->SaveScreenshot(path); });
        AddInputVerbs(*runner_);
    }
    // The platform lets go of the engine while that still exists. The runner goes before the
    // engine it drives, the engine before the context its scene was built with, and the output
    // file closes last because the runner was given it.
    ~WindowedGame() {
        platform_->Detach();
        runner_.reset();
        engine_.reset();
        context_.reset();
        std::fclose(devNull_);
    }

    // Runs one script on the same game, so later calls continue from where the earlier one
    // stopped. A script that cannot be split into lines gives 2, which fails the callers' check
    // for 0.
    int Play(const std::string& script) {
        auto lines = TokenizeScript(script);
        EXPECT_TRUE(lines) << lines.error();
        return lines ? runner_->Run(*lines, "test") : 2;
    }
    engine::Engine& engine() { return *engine_; }
    bool Has(const std::string& control) {
        for (const auto& c : engine_->ui().ControlNames())
            if (c == control) return true;
        return false;
    }
    // The first active text that begins with `start`.
    engine::Text* FindText(const std::string& start) {
        engine::Text* found = nullptr;
        for (engine::GameObject* root : engine_->scene().roots())
            root->ForEachInHierarchy([&](engine::GameObject& g) {
                auto* t = g.GetComponent<engine::Text>();
                // The walk is not stopped at a match, so the test of `found` keeps later matches
                // from replacing the first. rfind with position 0 compares just the beginning of
                // the text.
                if (!found && t && g.activeInHierarchy() && t->text().rfind(start, 0) == 0) found = t;
            });
        return found;
    }

private:
    std::FILE* devNull_ = std::fopen("/dev/null", "w");
    std::unique_ptr<platform::sdl::SdlPlatform> platform_;
    std::unique_ptr<GameContext> context_;
    RunningGame game_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ScenarioRunner> runner_;
};

// Mode selection, the title with its drawn offer, and a desk with notes, as a player sees them.
// The desk toy's panels and 3D scene come with the game's desk-toy mode; until the scene holds its
// controls there is nothing to look at, and the test says so.
TEST(DeskToyWindow, ModeSelectionTitleAndADeskWithNotesAreDrawn) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir work("splurge-desk-window");
    const auto shot = [&](const char* name) { return (work.path() / name).string(); };
    WindowedGame game(work.str() + "/data");
    ASSERT_EQ(game.Play("wait 3\nscreenshot " + shot("select.png") + "\n"), 0);
    // The first script has to run before this check, because the controls are looked up in the
    // live scene.
    if (!game.Has("ModeScatter")) GTEST_SKIP() << "the scene has no desk toy yet (no control ModeScatter)";

    ASSERT_EQ(game.Play("click ModeScatter\nwait 1\nscreenshot " + shot("title.png") + "\n"), 0);
    engine::Text* offer = game.FindText("但代价是");
    ASSERT_NE(offer, nullptr) << "no text with the drawn offer on the title";
    // The rectangle and the string are saved before the text is cleared: one says where to
    // compare, the other restores the offer.
    const engine::Rect area = offer->rectTransform().screenRect();
    const std::string text = offer->text();
    offer->SetText("");
    // One frame has to run so that the emptied text reaches the picture. Both title pictures then
    // differ in this area chiefly by the offer, so missing glyphs would leave the count of
    // differing pixels near 0.
    ASSERT_EQ(game.Play("frames 1\nscreenshot " + shot("title-empty.png") + "\n"), 0);
    offer->SetText(text);

    ASSERT_EQ(game.Play("click TitleStart\nwait 0.5\n"
                        "tap button\ntap button\ntap button\ntap button\ntap button\nwait 1.5\n"
                        "screenshot " +
                        shot("desk.png") + "\n"),
              0);
    auto select = ReadPng(shot("select.png")), title = ReadPng(shot("title.png"));
    auto empty = ReadPng(shot("title-empty.png")), desk = ReadPng(shot("desk.png"));
    ASSERT_TRUE(select && title && empty && desk);
    for (const char* name : {"select.png", "title.png", "desk.png"})
        KeepShot(shot(name), std::string("desk-toy-") + name);
    for (const auto* s : {select.get(), title.get(), desk.get()}) {
        EXPECT_EQ(s->width(), 1280);
        EXPECT_EQ(s->height(), 720);
        // A blank window has one or very few colours, so more than 30 shows that something was
        // really drawn.
        EXPECT_GT(DistinctColours(*s), 30) << "a (nearly) uniform frame";
    }
    EXPECT_GT(DifferingPixels(*title, *empty, area), 200) << "the offer's Chinese text is not drawn";
}

// The keyboard's focus is drawn: a frame around the focused control, and nothing else changes.
TEST(DeskToyWindow, TheKeyboardsFocusIsFramed) {
    SPLURGE_SKIP_WITHOUT_DISPLAY();
    testsupport::TempDir work("splurge-focus-window");
    const auto shot = [&](const char* name) { return (work.path() / name).string(); };
    WindowedGame game(work.str() + "/data");
    // Both pictures come from one script, with just the Tab key and a single frame between them,
    // so the focus frame is the expected difference.
    ASSERT_EQ(game.Play("wait 4\nscreenshot " + shot("plain.png") + "\nkey Tab\nframes 1\nscreenshot " +
                        shot("focus.png") + "\nexpect focused ModeScatter\n"),
              0);
    auto plain = ReadPng(shot("plain.png")), focus = ReadPng(shot("focus.png"));
    ASSERT_TRUE(plain && focus);
    KeepShot(shot("focus.png"), "keyboard-focus.png");
    const engine::Selectable* card = game.engine().ui().focusedControl();
    ASSERT_NE(card, nullptr);
    // The band is 12 pixels high and reaches 12 past both sides. For a card 200 wide that is 224 ×
    // 12 = 2688 pixels, of which more than 200 must change, about one full row along the edge.
    const engine::Rect r = card->rectTransform().screenRect();
    // The band just outside the card's edge changes; the card's middle and the far side do not.
    EXPECT_GT(DifferingPixels(*plain, *focus, engine::Rect(r.xMin() - 12, r.yMax(), r.width + 24, 12)),
              static_cast<int>(r.width));
    // The inset of 40 on each side keeps the frame's own pixels out of the part that must stay
    // identical.
    EXPECT_EQ(DifferingPixels(*plain, *focus, engine::Rect(r.x + 40, r.y + 40, r.width - 80, r.height - 80)),
              0);
    EXPECT_EQ(DifferingPixels(*plain, *focus, engine::Rect(r.xMax() + 40, r.y, 40, r.height)), 0);
}

}  // namespace
}  // namespace splurge::testing
