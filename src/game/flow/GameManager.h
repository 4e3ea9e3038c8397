#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Continuations.h"
#include "engine/core/Handle.h"
#include "game/flow/ChannelConfig.h"
#include "game/flow/GameState.h"
#include "game/flow/SettingData.h"
#include "game/flow/StatisticsData.h"
#include "game/flow/UsefulAssets.h"
#include "game/util/Callbacks.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace splurge {

class AudioManager;
class UIManager;
class PoolManager;
class PoolManagerForClassList;
class ADManagerBase;
class TextTipPanel;
class MinGanCiManager;
class ShootMode;
class AntiManager;
class SelectMode;
class TitlePanel;
class MainUI;
class Behavior;
class InterfaceToOnlineConfigMng;

// What the scene gives the game manager, which copies (Instantiate) take whole; the managers and
// the game's state are made by Init.
struct GameManagerSceneData {
    ChannelConfig channel;
    UsefulAssets usefulAssets;
    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::GameObject> mainCanvas;
    engine::Handle<TextTipPanel> textTipPanel;  // the scene's tip panel, called by the money-scatter mode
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
    std::string runLanguage;  // the language chosen for this run (command line); "" for the settings'
    engine::Handle<engine::GameObject> fpsDisplay;  // the frame-time read-out, shown by the setting
};

// The root of the game: runs the start-up sequence when it is created, keeps the game state, the
// chosen mode, the cost offer in force and the tap counter, and is how every part reaches the
// managers.
class GameManager final : public engine::ComponentT<GameManager>, public GameManagerSceneData {
public:
    GameManager();
    ~GameManager() override;
    GameManager(const GameManager& o);

    static GameManager* instance;

    SettingData settingData;
    std::unique_ptr<AudioManager> audioManager;
    std::unique_ptr<PoolManager> poolManager;
    std::unique_ptr<PoolManagerForClassList> poolManagerForClassList;
    std::unique_ptr<ADManagerBase> adManager;
    VoidNullFunction OnUpdate;
    VoidNullFunction OnGameStateChange;
    PayData currentPay;
    std::unique_ptr<MinGanCiManager> minGanCiManager;
    int gameMode = 0;
    std::shared_ptr<AntiManager> _antiManager;
    GameState currentGameState = GameState::Null;
    std::shared_ptr<AntiManager> antiManager;
    int clickCount = 0;
    StatisticsData statistics;

    void Init();
    void EnterGameMode(int index);
    void ChangeGameState(GameState state);
    void ShowButtonModeTitle();
    void CheckAnti();
    void StartGame();
    void OnClickButton();
    void ResetGame();

    // Ends the game being played (from the pause menu) and shows the mode selection.
    void BackToModeSelection();
    // Writes the statistics when they changed since they were last written.
    void SaveStatistics();
    // The shooting mode's part of the statistics: a kill, and the time a game survived.
    void CountKill();
    void CountSurvival(float seconds);

    // The language id in force: the run's own, else the settings record's.
    std::string LanguageId() const;
    // The player chose a language: stored in the settings, in force for this run too, and every
    // text on screen follows.
    void SetLanguage(const std::string& id);

    // Timed continuations hosted by the game manager's object, so they keep running while the
    // caller's own object is hidden.
    engine::ContinuationId StartCoroutine(engine::Coroutine coroutine);
    engine::ContinuationId Invoke(const engine::WaitForSeconds& wait, std::function<void()> then);

    void Awake() override { Init(); }
    void Update() override;  // the per-frame step
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveStatistics(); }

private:
    void EndIconPanel();
    // Texts the game composes (the offer, the counter) in the language now chosen.
    void RefreshLanguage();

    bool statisticsChanged = false;
};

}  // namespace splurge
