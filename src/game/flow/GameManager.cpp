/*
 * Runs the game's start-up and then moves it between splash, mode selection, title, desk game and
 * shooting game. Init creates the remaining managers in the shared context, loads the saved
 * records and registers handlers; the end of the splash then opens the mode selection. From there
 * EnterGameMode picks the path: shooting starts directly, while the desk game goes through the
 * title and StartGame. BackToModeSelection and ResetGame write the totals before leaving a game.
 */
#include "game/flow/GameManager.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/json/FieldAccess.h"
#include "engine/render/Material.h"
#include "game/audio/AudioManager.h"
#include "game/flow/MainUI.h"
#include "game/flow/MinGanCiManager.h"
#include "game/flow/PauseMenu.h"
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
#include "game/services/DeviceShake.h"
#include "game/services/StatisticalSdkManager.h"
#include "game/services/TCKButtonController.h"
#include "game/shoot/ShootMode.h"
#include "game/ui/UIManager.h"
#include "game/util/Expand.h"

namespace splurge {

GameManager::~GameManager() = default;

// The context must already hold audioManager, analytics, touchButtons, deviceShake and lang, since
// they are used here without being made. The save manager is initialised before the settings and
// statistics are read through it.
void GameManager::Init() {
    GameContext& ctx = *context_;
    ctx.poolManager = MakeOwned<PoolManager>(ctx);
    ctx.poolManager->Init();
    ctx.poolManagerForClassList = MakeOwned<PoolManagerForClassList>();
    ctx.poolManagerForClassList->Init();
    ctx.save.Init();
    ctx.audioManager->Init();
    if (uiManager) uiManager->Init();
    ctx.adManager = MakeOwned<ADManagerBase, ADManagerTopOn>(ctx);
    ctx.adManager->Init();
    _antiManager = AntiManager::GetAntiManager(ctx, ctx.channel.channelId);
    _antiManager->Init();
    std::optional<SettingData> loaded = ctx.save.LoadObject<SettingData>("GameSetting", "Data");
    ctx.analytics->Init(ctx.channel.channelId);
    engine::Input::Current().SetSimulateMouseWithTouches(true);
    ctx.touchButtons->InstallHooks();
    // Added before ApplySetting below, whose refresh event thereby carries the loaded vibration
    // setting to the device at start-up.
    ctx.settingData.OnRefreshSettingEvent.Add(
        [&ctx] { ctx.deviceShake->SetCanShake(ctx.settingData.vibration); }, this);
    // Copies field by field into the existing object; assigning the whole record would also
    // replace OnRefreshSettingEvent and lose the handler just added. With nothing stored, the
    // defaults stay.
    if (loaded) engine::CopyFields(*loaded, ctx.settingData);
    ctx.statistics.Load();
    // Passing true also writes the record back, so a first run stores its defaults.
    ctx.ApplySetting(true);
    engine::Time::Current().SetTimeScale(1);
    ctx.lang->OnLanguageChange.Add([this] { RefreshLanguage(); }, this);
    // If the splash was already shown in this run, the callback comes at once, inside this call.
    // _antiManager and the settings that EndIconPanel uses must therefore be ready by now.
    if (usefulAssets.iconPanel) usefulAssets.iconPanel->Show([this] { EndIconPanel(); });
    engine::Log::Info("初始化完成");
    Expand::SetRandomSeed(Expand::ToTimeStamp(engine::Clock::Current().Now()));
    Expand::SetRandomSeed2TrueRandom(Expand::ToTimeStamp(engine::Clock::Current().Now()));
    ctx.minGanCiManager = MakeOwned<MinGanCiManager>();
    ctx.minGanCiManager->Init(usefulAssets.minganci.get());
    if (titlePanel) titlePanel->gameObject().SetActive(false);
    if (shootMode) {
        shootMode->gameObject().SetActive(false);
        if (shootMode->shootUIGo) shootMode->shootUIGo->SetActive(false);
        // This handler brings the mode selection back after a shooting game, which is why
        // BackToModeSelection returns early for that mode.
        shootMode->OnGameEnded.Add([this] {
            if (selectModePanel) selectModePanel->Show();
        });
    }
    ctx.desk.OnTap.Add([this] { OnClickButton(); }, this);
    // Pairs materials and textures by index and stops at the shorter list: with three materials
    // and two textures, the third material keeps the texture it had.
    for (std::size_t i = 0; i < moneyMats.size() && i < moneyTextures.size(); ++i)
        moneyMats[i]->mainTexture = moneyTextures[i];
    ctx.adManager->LoadBannerAd();
    ctx.adManager->ShowBanner();
}

// Leaves by mode: the desk game is closed and cleared here, a shooting game ends through its own
// event, and with no mode chosen the selection is simply shown.
void GameManager::BackToModeSelection() {
    GameContext& ctx = *context_;
    ctx.statistics.Save();
    // Title sets the time scale back to 1 (the mode selection is shown over it), so that the blast
    // that sweeps the desk plays out.
    ChangeGameState(GameState::Title);
    if (ctx.gameMode == GameMode::Scatter) {
        if (mainUI) mainUI->Close();
        ctx.desk.clickCount = 0;
        if (behavior) behavior->Clear();
    } else if (ctx.gameMode == GameMode::Shoot && shootMode) {
        // The survival time is taken from the run before EndGame is called on it.
        ctx.statistics.CountSurvival(shootMode->run.time);
        shootMode->EndGame();  // the mode selection follows its end
        return;
    }
    if (selectModePanel) selectModePanel->Show();
}

// A paused application may be killed without another word: what it saved must be in storage.
void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    context_->statistics.Save();
    context_->save.Flush();
}

// A hidden main UI is skipped; StartGame refreshes its money text after showing it, so it catches
// up with the language then.
void GameManager::RefreshLanguage() {
    if (titlePanel) titlePanel->RefreshLanguage();
    if (mainUI && mainUI->gameObject().activeSelf()) mainUI->RefreshMoney();
}

// Works on _antiManager, the front end made by Init; CheckAnti keeps its own in antiManager.
void GameManager::EndIconPanel() {
    if (selectModePanel) selectModePanel->Show();
    _antiManager->StartGame();
    if (onlineConfig) onlineConfig->Init(context_->channel.channelId, context_->LanguageId());
}

// The index is cast straight to GameMode: 2 counts and starts a shooting game at once, while 1
// opens the title, and that game is counted later in StartGame. Another value is stored and resets
// the taps but starts nothing.
void GameManager::EnterGameMode(int index) {
    GameContext& ctx = *context_;
    ctx.gameMode = static_cast<GameMode>(index);
    ctx.desk.clickCount = 0;
    if (ctx.gameMode == GameMode::Shoot) {
        ctx.statistics.CountGame();
        if (shootMode) shootMode->StartGame();
    } else if (ctx.gameMode == GameMode::Scatter) {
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
    antiManager = AntiManager::GetAntiManager(*context_, context_->channel.channelId);
    antiManager->successEvent.Add([] {});
    antiManager->failEvent.Add([this](const std::string&) { antiManager->StartGame(); });
    antiManager->Init();
    antiManager->StartGame();
}

void GameManager::StartGame() {
    ChangeGameState(GameState::Gaming);
    context_->desk.clickCount = 0;
    context_->statistics.CountGame();
    if (mainUI) {
        mainUI->Show(true, {});
        mainUI->RefreshMoney();
    }
}

// The counter has already added the tap to clickCount; this adds it to the lasting totals too, in
// Scatter mode only. The total reaches storage with a later Save.
void GameManager::OnClickButton() {
    if (context_->gameMode == GameMode::Scatter) context_->statistics.CountNote();
}

// Returns to the title rather than the mode selection, and leaves gameMode unchanged, so the next
// StartGame continues in the same mode.
void GameManager::ResetGame() {
    GameContext& ctx = *context_;
    ctx.statistics.Save();
    if (mainUI) mainUI->Close();
    ShowButtonModeTitle();
    ctx.desk.clickCount = 0;
    if (behavior) behavior->Clear();
}

// OnUpdate handlers run before the button is examined. The pause menu is asked only on a frame
// where button 4 goes down, and a true answer from it suppresses the toggle. Otherwise Gaming
// becomes Pause, and any other state, Title included, becomes Gaming.
void GameManager::Update() {
    GameContext& ctx = *context_;
    if (ctx.OnUpdate.HasHandlers()) ctx.OnUpdate.Raise();
    // Button 4 pauses a game through its pause menu, so that the menu shows exactly while the game
    // is paused by it; elsewhere it toggles the state as before.
    if (engine::Input::Current().GetMouseButtonDown(4) && !(pauseMenu && pauseMenu->OnPauseButton()))
        ChangeGameState(ctx.currentGameState == GameState::Gaming ? GameState::Pause : GameState::Gaming);
}

// The context outlives this component, so handlers that captured this must be taken out of its
// events. They are found by the owner passed to Add in Init. The language manager is checked first
// because the context may no longer hold it.
void GameManager::OnDestroy() {
    if (context_->lang) context_->lang->OnLanguageChange.RemoveOwner(this);
    context_->desk.OnTap.RemoveOwner(this);
    context_->settingData.OnRefreshSettingEvent.RemoveOwner(this);
}

}  // namespace splurge
