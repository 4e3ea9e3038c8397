#include "game/flow/GameManager.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "game/audio/AudioManager.h"
#include "game/flow/MainUI.h"
#include "game/flow/MinGanCiManager.h"
#include "game/flow/PauseMenu.h"
#include "game/flow/ProcessState.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "game/lang/MutilangManager.h"
#include "game/online/InterfaceToOnlineConfigMng.h"
#include "game/pool/PoolManager.h"
#include "game/pool/PoolManagerForClassList.h"
#include "game/save/SaveManager.h"
#include "game/scatter/Behavior.h"
#include "game/services/ADManagerTopOn.h"
#include "game/services/AntiManager.h"
#include "game/services/StatisticalSdkManager.h"
#include "game/shoot/ShootMode.h"
#include "game/ui/UIManager.h"
#include "game/util/Expand.h"
#include "game/util/TCKButtonController.h"

namespace splurge {

GameManager* GameManager::instance = nullptr;

GameManager::GameManager() = default;
GameManager::~GameManager() = default;
GameManager::GameManager(const GameManager& o) : ComponentT(o), GameManagerSceneData(o) {}

void GameManager::Init() {
    instance = this;
    ResetSceneCaches();
    poolManager = std::make_unique<PoolManager>();
    poolManager->Init();
    poolManagerForClassList = std::make_unique<PoolManagerForClassList>();
    poolManagerForClassList->Init();
    SaveManager::Init();
    audioManager = std::make_unique<AudioManager>();
    audioManager->Init();
    if (uiManager) uiManager->Init();
    adManager = std::make_unique<ADManagerTopOn>();
    adManager->Init();
    _antiManager = AntiManager::GetAntiManager(channel.channelId);
    _antiManager->Init();
    std::optional<SettingData> loaded = SaveManager::LoadObject<SettingData>("GameSetting", "Data");
    StatisticalSdkManager::Init();
    engine::Input::Current().SetSimulateMouseWithTouches(true);
    TCKButtonController::InstallHooks();
    if (loaded) settingData = std::move(*loaded);
    statistics = StatisticsData::Load();
    settingData.ApplySetting(true);
    engine::Time::Current().SetTimeScale(1);
    MutilangManager::OnLanguageChange.Add([this] { RefreshLanguage(); }, this);
    if (usefulAssets.iconPanel) usefulAssets.iconPanel->Show([this] { EndIconPanel(); });
    engine::Log::Info("初始化完成");
    Expand::SetRandomSeed(Expand::ToTimeStamp(engine::Clock::Current().Now()));
    Expand::SetRandomSeed2TrueRandom(Expand::ToTimeStamp(engine::Clock::Current().Now()));
    minGanCiManager = std::make_unique<MinGanCiManager>();
    minGanCiManager->Init();
    if (titlePanel) titlePanel->gameObject().SetActive(false);
    if (shootMode) {
        shootMode->gameObject().SetActive(false);
        if (shootMode->shootUIGo) shootMode->shootUIGo->SetActive(false);
    }
    for (std::size_t i = 0; i < moneyMats.size() && i < moneyTextures.size(); ++i)
        moneyMats[i]->mainTexture = moneyTextures[i];
    adManager->LoadBannerAd();
    adManager->ShowBanner();
}

void GameManager::BackToModeSelection() {
    SaveStatistics();
    // Title sets the time scale back to 1 (the mode selection is shown over it), so that the blast
    // that sweeps the desk plays out.
    ChangeGameState(GameState::Title);
    if (gameMode == 1) {
        if (mainUI) mainUI->Close();
        clickCount = 0;
        if (behavior) behavior->Clear();
    } else if (gameMode == 2 && shootMode) {
        CountSurvival(shootMode->time);
        shootMode->EndGame();  // shows the mode selection itself
        return;
    }
    if (selectModePanel) selectModePanel->Show();
}

void GameManager::CountKill() {
    statistics.kills += 1;
    statisticsChanged = true;
}

void GameManager::CountSurvival(float seconds) {
    if (seconds > statistics.bestSurvivalTime) statistics.bestSurvivalTime = seconds;
    statisticsChanged = true;
    SaveStatistics();
}

void GameManager::SaveStatistics() {
    if (!statisticsChanged) return;
    statisticsChanged = false;
    statistics.Save();
}

// A paused application may be killed without another word: what it saved must be in storage.
void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveStatistics();
    SaveManager::Flush();
}

std::string GameManager::LanguageId() const {
    return runLanguage.empty() ? settingData.language : runLanguage;
}

void GameManager::SetLanguage(const std::string& id) {
    runLanguage.clear();
    settingData.language = id;
    settingData.ApplySetting(true);
    MutilangManager::LanguageChanged();
}

void GameManager::RefreshLanguage() {
    if (titlePanel) titlePanel->RefreshLanguage();
    if (mainUI && mainUI->gameObject().activeSelf()) mainUI->RefreshMoney();
}

void GameManager::EndIconPanel() {
    if (selectModePanel) selectModePanel->Show();
    _antiManager->StartGame();
    if (onlineConfig) onlineConfig->Init(channel.channelId, LanguageId());
}

void GameManager::EnterGameMode(int index) {
    gameMode = index;
    clickCount = 0;
    if (index == 2) {
        statistics.gamesPlayed += 1;
        statisticsChanged = true;
        SaveStatistics();
        if (shootMode) shootMode->StartGame();
    } else if (index == 1) {
        ShowButtonModeTitle();
    }
}

void GameManager::ShowButtonModeTitle() {
    if (mainUI) mainUI->gameObject().SetActive(false);
    ChangeGameState(GameState::Title);
    if (titlePanel) titlePanel->Show(true, {});
    CheckAnti();
}

void GameManager::CheckAnti() {
    antiManager = AntiManager::GetAntiManager(channel.channelId);
    antiManager->successEvent.Add([] {});
    antiManager->failEvent.Add([this](const std::string&) { antiManager->StartGame(); });
    antiManager->Init();
    antiManager->StartGame();
}

void GameManager::StartGame() {
    ChangeGameState(GameState::Gaming);
    clickCount = 0;
    statistics.gamesPlayed += 1;
    statisticsChanged = true;
    SaveStatistics();
    if (mainUI) {
        mainUI->Show(true, {});
        mainUI->RefreshMoney();
    }
}

void GameManager::OnClickButton() {
    clickCount += 1;
    if (gameMode == 1) {
        statistics.notesThrown += 1;
        statisticsChanged = true;
    }
    if (mainUI) mainUI->RefreshMoney();
}

void GameManager::ResetGame() {
    SaveStatistics();
    if (mainUI) mainUI->Close();
    ShowButtonModeTitle();
    clickCount = 0;
    if (behavior) behavior->Clear();
}

void GameManager::ChangeGameState(GameState state) {
    if (state == currentGameState) return;
    engine::Time& time = engine::Time::Current();
    if (state == GameState::Title || state == GameState::Gaming) time.SetTimeScale(1);
    if (state == GameState::Pause) time.SetTimeScale(0);
    currentGameState = state;
    if (OnGameStateChange.HasHandlers()) OnGameStateChange.Raise();
}

void GameManager::Update() {
    if (OnUpdate.HasHandlers()) OnUpdate.Raise();
    // Button 4 pauses a game through its pause menu, so that the menu shows exactly while the game
    // is paused by it; elsewhere it toggles the state as before.
    if (engine::Input::Current().GetMouseButtonDown(4) &&
        !(PauseMenu::instance && PauseMenu::instance->OnPauseButton()))
        ChangeGameState(currentGameState == GameState::Gaming ? GameState::Pause : GameState::Gaming);
}

engine::ContinuationId GameManager::StartCoroutine(engine::Coroutine coroutine) {
    return engine::Continuations::Current().Start(gameObject(), std::move(coroutine));
}

engine::ContinuationId GameManager::Invoke(const engine::WaitForSeconds& wait, std::function<void()> then) {
    return engine::Continuations::Current().Start(gameObject(), wait, std::move(then));
}

void GameManager::OnDestroy() {
    MutilangManager::OnLanguageChange.RemoveOwner(this);
    if (instance == this) instance = nullptr;
}

}  // namespace splurge
