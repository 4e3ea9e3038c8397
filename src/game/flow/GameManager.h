#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Continuations.h"
#include "engine/core/Handle.h"
#include "game/flow/ChannelConfig.h"
#include "game/flow/GameState.h"
#include "game/flow/SettingData.h"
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

// The root of the game: runs the start-up sequence when it is created, keeps the game state, the
// chosen mode, the cost offer in force and the tap counter, and is how every part reaches the
// managers.
class GameManager final : public engine::ComponentT<GameManager> {
public:
    GameManager();
    ~GameManager() override;
    GameManager(const GameManager&);

    static GameManager* instance;

    ChannelConfig channel;
    UsefulAssets usefulAssets;
    SettingData settingData;
    std::unique_ptr<AudioManager> audioManager;
    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::GameObject> mainCanvas;
    std::unique_ptr<PoolManager> poolManager;
    std::unique_ptr<PoolManagerForClassList> poolManagerForClassList;
    std::unique_ptr<ADManagerBase> adManager;
    engine::Handle<TextTipPanel> textTipPanel;  // the scene's tip panel, called by the money-scatter mode
    VoidNullFunction OnUpdate;
    VoidNullFunction OnGameStateChange;
    std::vector<PayData> systemPayDatas;
    PayData baipiaoData;
    PayData currentPay;
    std::unique_ptr<MinGanCiManager> minGanCiManager;
    int gameMode = 0;
    engine::Handle<ShootMode> shootMode;
    std::vector<std::shared_ptr<engine::Material>> moneyMats;
    std::vector<std::shared_ptr<engine::Texture2D>> moneyTextures;
    std::shared_ptr<AntiManager> _antiManager;
    engine::Handle<SelectMode> selectModePanel;
    GameState currentGameState = GameState::Null;
    engine::Handle<TitlePanel> titlePanel;
    std::shared_ptr<AntiManager> antiManager;
    engine::Handle<MainUI> mainUI;
    int clickCount = 0;
    engine::Handle<Behavior> behavior;

    void Init();
    void EnterGameMode(int index);
    void ChangeGameState(GameState state);
    void ShowButtonModeTitle();
    void CheckAnti();
    void StartGame();
    void OnClickButton();
    void ResetGame();

    // Timed continuations hosted by the game manager's object, so they keep running while the
    // caller's own object is hidden.
    engine::ContinuationId StartCoroutine(engine::Coroutine coroutine);
    engine::ContinuationId Invoke(const engine::WaitForSeconds& wait, std::function<void()> then);

    void Awake() override { Init(); }
    void Update() override;  // the per-frame step
    void OnDestroy() override;

private:
    void EndIconPanel();
};

}  // namespace splurge
