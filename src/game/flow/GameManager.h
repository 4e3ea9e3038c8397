#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "game/context/GameContext.h"
#include "game/flow/UsefulAssets.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace splurge {

class AntiManager;
class SelectMode;
class TitlePanel;
class MainUI;
class Behavior;
class ShootMode;
class InterfaceToOnlineConfigMng;
class PauseMenu;
class UIManager;

// What the scene gives the game manager, which copies (Instantiate) take whole.
struct GameManagerSceneData {
    UsefulAssets usefulAssets;
    engine::Handle<UIManager> uiManager;  // registered in the context by Init
    std::vector<PayData> systemPayDatas;
    PayData baipiaoData;
    engine::Handle<ShootMode> shootMode;
    std::vector<std::shared_ptr<engine::Material>> moneyMats;
    std::vector<std::shared_ptr<engine::Texture2D>> moneyTextures;
    engine::Handle<SelectMode> selectModePanel;
    engine::Handle<TitlePanel> titlePanel;
    engine::Handle<MainUI> mainUI;
    engine::Handle<Behavior> behavior;
    engine::Handle<InterfaceToOnlineConfigMng> onlineConfig;  // only when an online address is configured
    engine::Handle<PauseMenu> pauseMenu;                      // takes pointer button 4 in a game

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"usefulAssets", &GameManagerSceneData::usefulAssets},
                          engine::Member{"uiManager", &GameManagerSceneData::uiManager},
                          engine::Member{"systemPayDatas", &GameManagerSceneData::systemPayDatas},
                          engine::Member{"baipiaoData", &GameManagerSceneData::baipiaoData},
                          engine::Member{"shootMode", &GameManagerSceneData::shootMode},
                          engine::Member{"moneyMats", &GameManagerSceneData::moneyMats},
                          engine::Member{"moneyTextures", &GameManagerSceneData::moneyTextures},
                          engine::Member{"selectModePanel", &GameManagerSceneData::selectModePanel},
                          engine::Member{"titlePanel", &GameManagerSceneData::titlePanel},
                          engine::Member{"mainUI", &GameManagerSceneData::mainUI},
                          engine::Member{"behavior", &GameManagerSceneData::behavior},
                          engine::Member{"onlineConfig", &GameManagerSceneData::onlineConfig},
                          engine::Member{"pauseMenu", &GameManagerSceneData::pauseMenu}};
    }
};

// The root of the game: runs the start-up sequence when it is created, creating the managers into
// the run's context, and drives the game flow: the splash, the modes, the title and the desk toy's
// game. The session's state (game state, mode, offer and taps) is the context's.
class GameManager final : public engine::ComponentT<GameManager>, public GameManagerSceneData {
public:
    using Definition = GameManagerSceneData;
    explicit GameManager(GameContext& context) : context_(&context) {}
    GameManager(const GameManager& o) : ComponentT(o), GameManagerSceneData(o), context_(o.context_) {}
    ~GameManager() override;

    std::shared_ptr<AntiManager> _antiManager;
    std::shared_ptr<AntiManager> antiManager;

    GameContext& context() const { return *context_; }

    void Init();
    void EnterGameMode(int index);
    void ChangeGameState(GameState state) { context_->ChangeGameState(state); }
    void ShowButtonModeTitle();
    void CheckAnti();
    void StartGame();
    // The desk counter's tap: counts a thrown note.
    void OnClickButton();
    void ResetGame();

    // Ends the game being played (from the pause menu) and shows the mode selection.
    void BackToModeSelection();

    void Awake() override { Init(); }
    void Update() override;  // the per-frame step
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { context_->statistics.Save(); }

private:
    void EndIconPanel();
    // Texts the game composes (the offer, the counter) in the language now chosen.
    void RefreshLanguage();

    GameContext* context_;
};

}  // namespace splurge
