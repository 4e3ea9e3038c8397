/*
 * Gives the panel tests a panel that records its calls, a builder for its template and a fixture
 * that registers two such panels with the asset loader. A test asks the UI manager for a panel by
 * name, the loader runs the builder, and the instantiated copy writes what it was shown with to a
 * static list. That list is shared by all copies, so the fixture empties it before each test.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/pool/AssetsManager.h"
#include "game/ui/PanelArgs.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPanelBase.h"
#include "support/GameFixture.h"

namespace splurge::paneltest {

// A panel that records what is asked of it.
class RecordingPanel final : public engine::ComponentT<RecordingPanel, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    struct Shown {
        engine::ObjectId panel;
        bool isFirstOpen;
        std::string message;
    };
    // Static, so the records can be read without a panel at hand and survive its destruction. The
    // order is that of the Show calls across all panels.
    static inline std::vector<Shown> shows;

    int closes = 0;
    int destroyedUI = 0;

    // Records before calling the base, so the entry exists whatever the base does next. The
    // message is the first argument, or empty when TextArg finds no text there.
    void Show(bool isFirstOpen, const std::vector<std::any>& args) override {
        shows.push_back({id(), isFirstOpen, TextArg(args, 0).value_or("")});
        UIPanelBase::Show(isFirstOpen, args);
    }
    // Only counts and does not call the base, so a panel closed by name stays loaded and can still
    // be inspected.
    void Close() override { ++closes; }
    void OnDestoryUI() override { ++destroyedUI; }
};

// A full-screen panel named `name` with a dimming background, a canvas group and a 600 × 400
// content box holding one button, "<name>Button".
inline engine::GameObject& BuildRecordingPanel(engine::Scene& scene, GameContext& context,
                                               const std::string& name) {
    engine::GameObject& root = scene.CreateTemplate(name);
    auto& rect = engine::RectTransform::Ensure(root);
    // Anchors in opposite corners with a zero size delta make the root as large as its parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& background = root.AddComponent<engine::Image>();
    // The half-transparent alpha is the value the UpDownMove test expects back after the dimming
    // fades in.
    background.SetColor({0, 0, 0, 0.5f});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<RecordingPanel>(context);
    engine::GameObject& content = scene.CreateGameObject("Content", &root.transform());
    auto& contentRect = engine::RectTransform::Ensure(content);
    contentRect.SetSizeDelta({600, 400});
    engine::GameObject& button = scene.CreateGameObject(name + "Button", &content.transform());
    engine::RectTransform::Ensure(button).SetSizeDelta({200, 100});
    button.AddComponent<engine::Image>();
    panel.defaultSelected = button.AddComponent<engine::Button>();
    // The tweens work on these three parts, so they must be set before the template is copied.
    panel.backGroundForTween = background;
    panel.canvasGroupForTween = group;
    panel.contentForTween = contentRect;
    return root;
}

// The running game with recording panels registered under the names below.
class PanelFixture : public testing::GameFixture {
protected:
    static constexpr const char* kPanel = "RecordingPanel";

    void SetUp() override {
        GameFixture::SetUp();
        RecordingPanel::shows.clear();
        // The builder runs later, when a prefab is loaded. It keeps the name as a pointer, which
        // is valid because it points to a string literal, and it uses the fixture for the context,
        // so it must not run after the fixture is gone.
        for (const char* name : {"RecordingPanel", "OtherPanel"})
            engine->assets().RegisterPrefab(UIManager::PanelPath(name),
                                            [this, name](engine::Scene& s) -> engine::GameObject& {
                                                return BuildRecordingPanel(s, ctx(), name);
                                            });
    }
    void TearDown() override { GameFixture::TearDown(); }

    UIManager& ui() { return *ctx().uiManager.get(); }
    // Requests the panel and lets it load; null when it did not.
    RecordingPanel* Load(const std::string& name = kPanel, const std::string& message = "") {
        // The message travels as the first argument. One frame is enough for the load to complete;
        // if the panel is already loaded, it is shown again instead.
        ui().ShowUIPanel(name, nullptr, {message});
        Frames(1);
        return ui().GetUIPanel<RecordingPanel>(name);
    }
};

}  // namespace splurge::paneltest
