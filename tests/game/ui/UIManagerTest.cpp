/*
 * Follows panels through the UI manager from request to destruction. A request enters the name in
 * the panel dictionary with an empty handle and keeps its arguments and callback until the load
 * completes in a later frame; then the panel is shown and the callback runs. Later requests reuse
 * the loaded panel until it is closed or destroyed, which removes the entry. The tests check this
 * bookkeeping together with what the recording panels saw, so they step a frame wherever a load or
 * a destruction has to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "engine/assets/Prefab.h"
#include "game/ui/CanvasFixer.h"
#include "game/ui/TextTipPanel.h"
#include "support/LogCapture.h"
#include "ui/PanelTestSupport.h"

namespace splurge {
namespace {

using paneltest::PanelFixture;
using paneltest::RecordingPanel;

// Counts entries whose whole text equals the given one; a partial match does not count.
int CountLines(const testsupport::LogCapture& log, const std::string& text) {
    auto texts = log.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class UIManagerTest : public PanelFixture {};

TEST_F(UIManagerTest, InitRegistersTheManagerTakesTheCanvasAndFitsTheScreen) {
    ASSERT_EQ(ctx().uiManager.get(), gm().uiManager.get());
    EXPECT_EQ(ui().canvas, gm().uiManager->canvas);
    ASSERT_TRUE(ui().CanvasFixer);
    // A 16:9 screen is not fitted: the root is only scaled by 1.01.
    EXPECT_FLOAT_EQ(ui().CanvasFixer->canvasRoot->localScale().x, 1.01f);
}

TEST_F(UIManagerTest, OnlyTheFirstRequestWhileLoadingIsShown) {
    testsupport::LogCapture log;
    int firstCalls = 0, secondCalls = 0;
    ui().ShowUIPanel(kPanel, [&](UIPanelBase&) { ++firstCalls; }, {std::string("first")});
    ui().ShowUIPanel(kPanel, [&](UIPanelBase&) { ++secondCalls; }, {std::string("second")});
    EXPECT_TRUE(RecordingPanel::shows.empty()) << "the load completes in a later frame";
    // A name with an empty handle means that the load is under way, which is how a second request
    // can be told from a first.
    ASSERT_TRUE(ui().panelDic.contains(kPanel));
    EXPECT_FALSE(ui().panelDic.at(kPanel));

    Frames(1);
    ASSERT_EQ(RecordingPanel::shows.size(), 1u);
    EXPECT_TRUE(RecordingPanel::shows[0].isFirstOpen);
    EXPECT_EQ(RecordingPanel::shows[0].message, "first");
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    // Each request logs the first text, hence 2, but only a panel that is really shown logs the
    // second, hence 1. The comparison is exact, so the two spaces matter.
    EXPECT_EQ(CountLines(log, "Show UI CallRecordingPanel"), 2);
    EXPECT_EQ(CountLines(log, "Show UI  RecordingPanel"), 1);
    // Arguments and callback are held only for the time of the load. Left behind, they could reach
    // a later showing of the same panel.
    EXPECT_TRUE(ui().argsDic.empty());
    EXPECT_TRUE(ui().callbackDic.empty());

    RecordingPanel* panel = ui().GetUIPanel<RecordingPanel>(kPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), kPanel);
    EXPECT_EQ(panel->transform().parent(), &gm().uiManager->canvas->transform());
}

TEST_F(UIManagerTest, ALoadedPanelIsShownAgainAndCalledBackAtOnce) {
    RecordingPanel* panel = Load(kPanel, "first");
    ASSERT_NE(panel, nullptr);
    UIPanelBase* calledWith = nullptr;
    // No frame is stepped after this: for a loaded panel, both the showing and the callback happen
    // within the call.
    ui().ShowUIPanel(kPanel, [&](UIPanelBase& p) { calledWith = &p; }, {std::string("again")});
    ASSERT_EQ(RecordingPanel::shows.size(), 2u);
    EXPECT_FALSE(RecordingPanel::shows[1].isFirstOpen);
    EXPECT_EQ(RecordingPanel::shows[1].message, "again");
    // The same id proves that the existing copy was shown, not a new one.
    EXPECT_EQ(RecordingPanel::shows[1].panel, panel->id());
    EXPECT_EQ(calledWith, panel);
}

TEST_F(UIManagerTest, AfterRealCloseTheNextRequestLoadsAFreshCopy) {
    // Both values of the flag must lead to the same end: entry gone at once, object gone after the
    // frame.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "keep");
        RecordingPanel* panel = Load(kPanel, "old");
        ASSERT_NE(panel, nullptr);
        // The handle turns empty when the object is destroyed, while the raw pointer would dangle;
        // after the frame below only the handle may be used.
        engine::Handle<RecordingPanel> old(panel);
        EXPECT_TRUE(panel->IsRegisterEvent);

        panel->RealClose(destroy);
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_FALSE(panel->IsRegisterEvent);
        EXPECT_EQ(panel->destroyedUI, 1);
        // The entry goes before the object does, so the name is free for a new load straight away.
        EXPECT_FALSE(ui().panelDic.contains(kPanel));
        Frames(1);
        EXPECT_FALSE(old) << "destroyed at the end of the frame";

        RecordingPanel* fresh = Load(kPanel, "new");
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(RecordingPanel::shows.back().isFirstOpen);
        EXPECT_EQ(RecordingPanel::shows.back().message, "new");
        // Leaves nothing loaded, so that the next round's first Load makes a new copy instead of
        // showing this one again.
        fresh->RealClose(false);
        Frames(1);
    }
}

TEST_F(UIManagerTest, AnUnloadableTemplateIsForgottenSoALaterRequestTriesAgain) {
    // An address that names no template, and a template without a panel component.
    engine->assets().RegisterPrefab(
        UIManager::PanelPath("NotAPanel"),
        [](engine::Scene& s) -> engine::GameObject& { return s.CreateTemplate("NotAPanel"); });
    for (const char* name : {"NoSuchPanel", "NotAPanel"}) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        bool called = false;
        ui().ShowUIPanel(name, [&](UIPanelBase&) { called = true; }, {std::string("message")});
        Frames(1);
        EXPECT_FALSE(called);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, name));
        // If the entry stayed with its empty handle, the name would look as if it were still
        // loading and later requests would be swallowed.
        EXPECT_FALSE(ui().panelDic.contains(name));
        EXPECT_FALSE(ui().argsDic.contains(name));
        EXPECT_FALSE(ui().callbackDic.contains(name));
        EXPECT_EQ(engine->scene().Find(name), nullptr) << "no copy is left behind";

        ui().ShowUIPanel(name, nullptr, {});
        EXPECT_TRUE(ui().panelDic.contains(name)) << "the new request loads again";
        // Lets the second attempt finish inside this round, while its log capture is still in
        // place.
        Frames(1);
    }
}

TEST_F(UIManagerTest, OperationsByName) {
    ui().ShowUIPanel(kPanel, nullptr, {});
    EXPECT_EQ(ui().GetUIPanel<RecordingPanel>(kPanel), nullptr) << "still loading";
    Frames(1);
    RecordingPanel* panel = ui().GetUIPanel<RecordingPanel>(kPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ui().GetUIPanel<TextTipPanel>(kPanel), nullptr) << "another type";
    EXPECT_EQ(ui().GetUIPanel<RecordingPanel>("Unknown"), nullptr);

    // An unknown name must pass without effect; the single close counted below belongs to kPanel.
    ui().CloseUIByName("Unknown");
    ui().CloseUIByName(kPanel);
    EXPECT_EQ(panel->closes, 1);

    engine::Handle<RecordingPanel> handle(panel);
    // Works on a panel that CloseUIByName left loaded, because the recording panel's Close only
    // counts.
    ui().DestroyUI(kPanel);
    EXPECT_EQ(panel->destroyedUI, 1);
    EXPECT_FALSE(ui().panelDic.contains(kPanel));
    Frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(UIManagerTest, PreLoadFillsTheCacheAndShowsNothing) {
    ui().PreLoadUIPanel(kPanel);
    Frames(1);
    // The cache is keyed first by asset type, then by path. Indexing creates an empty inner map if
    // the type is absent, so the proof lies in the check for the path.
    const auto& cache = ctx().assets->assetsCache[typeid(engine::Prefab)];
    ASSERT_TRUE(cache.contains(UIManager::PanelPath(kPanel)));
    EXPECT_NE(cache.at(UIManager::PanelPath(kPanel)), nullptr);
    EXPECT_TRUE(RecordingPanel::shows.empty());
    // Preloading must not leave an entry here, since an empty one would make the first real
    // request look like a repeated one.
    EXPECT_FALSE(ui().panelDic.contains(kPanel));
}

}  // namespace
}  // namespace splurge
