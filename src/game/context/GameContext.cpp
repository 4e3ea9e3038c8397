/*
 * Holds the session's state and applies its changes to the engine: time scale, frame rate, window
 * and timed continuations. State and setting changes take effect before their events are raised,
 * so handlers see the new values. The continuation helpers run on the host object, which must be
 * set before they are called.
 */
#include "game/context/GameContext.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/save/SaveManager.h"

namespace splurge {

GameContext::GameContext(ChannelConfig channel, std::string runLanguage)
    : channel(std::move(channel)), runLanguage(std::move(runLanguage)) {}

// The managers go in the reverse order of their making: the last made may use the earlier ones.
GameContext::~GameContext() {
    // Resetting by hand fixes the order, which member destruction would not give: assets is
    // declared second but goes before touchButtons, deviceShake and analytics.
    minGanCiManager.reset();
    adManager.reset();
    audioManager.reset();
    poolManagerForClassList.reset();
    poolManager.reset();
    assets.reset();
    touchButtons.reset();
    deviceShake.reset();
    analytics.reset();
    lang.reset();
}

// Asking for the state already in force raises no event. Null leaves the time scale as it was.
void GameContext::ChangeGameState(GameState state) {
    if (state == currentGameState) return;
    engine::Time& time = engine::Time::Current();
    if (state == GameState::Title || state == GameState::Gaming) time.SetTimeScale(1);
    if (state == GameState::Pause) time.SetTimeScale(0);
    currentGameState = state;
    if (OnGameStateChange.HasHandlers()) OnGameStateChange.Raise();
}

std::string GameContext::LanguageId() const {
    return runLanguage.empty() ? settingData.language : runLanguage;
}

// The frame rate is a fixed 60; the record's targetFps is not consulted.
void GameContext::ApplySetting(bool saveToo) {
    if (saveToo) this->save.SaveObject("GameSetting", "Data", settingData);
    engine::Application::Current().SetTargetFrameRate(60);
    engine::Screen::Current().SetFullScreen(settingData.fullscreen);
    if (fpsDisplay) fpsDisplay->SetActive(settingData.showFrameTime);
    if (settingData.OnRefreshSettingEvent.HasHandlers()) settingData.OnRefreshSettingEvent.Raise();
}

engine::ContinuationId GameContext::StartCoroutine(engine::Coroutine coroutine) {
    return engine::Continuations::Current().Start(*host, std::move(coroutine));
}

engine::ContinuationId GameContext::Invoke(const engine::WaitForSeconds& wait, std::function<void()> then) {
    return engine::Continuations::Current().Start(*host, wait, std::move(then));
}

}  // namespace splurge
