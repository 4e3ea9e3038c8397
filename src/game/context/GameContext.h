#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Continuations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/context/ChannelConfig.h"
#include "game/context/DeskCounter.h"
#include "game/context/GameMode.h"
#include "game/context/GameState.h"
#include "game/context/SettingData.h"
#include "game/context/Statistics.h"
#include "game/save/SaveManager.h"
#include "game/util/Callbacks.h"

namespace splurge {

class ADManagerBase;
class AssetsManager;
class AudioManager;
class AudioObject;
class DeviceShake;
class MinGanCiManager;
class MutilangManager;
class PoolManager;
class PoolManagerForClassList;
class StatisticalSdkManager;
class TCKButtonController;
class TextTipPanel;
class ThreadManager;
class UIManager;

// Deletes a manager that the context owns but only names: the deletion is taken from where the
// manager is made (MakeOwned), where its type is whole.
template <class T>
struct OwnedDelete {
    void (*destroy)(T*) = nullptr;
    void operator()(T* p) const { destroy(p); }
};
template <class T>
using Owned = std::unique_ptr<T, OwnedDelete<T>>;

template <class T, class Made = T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new Made(std::forward<Args>(args)...), OwnedDelete<T>{[](T* p) { delete p; }});
}

// One run of the game: the state of the session and the managers it owns. The caller makes it
// before the engine and lets it go after the engine, so that it outlives every object of the scene;
// BuildMainScene hands it by reference to the components that need it.
//
// The context sits on the lowest floor of the game, so that every floor can be handed it. It names
// the managers of the floors above by pointer only: a floor reaches a manager only where it may
// include that manager's header.
class GameContext {
public:
    // `runLanguage`: the language of this run (command line), "" for the settings'.
    GameContext(ChannelConfig channel, std::string runLanguage);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    ChannelConfig channel;
    std::string runLanguage;
    SaveManager save;
    SettingData settingData;
    Statistics statistics{save};
    DeskCounter desk;
    GameMode gameMode = GameMode::None;
    GameState currentGameState = GameState::Null;
    VoidNullFunction OnUpdate;  // once per frame, raised by the game manager
    VoidNullFunction OnGameStateChange;
    // The pause menu is up: the desk takes no new touches meanwhile.
    bool pauseMenuOpen = false;
    // A rewarded video shows, from its start until its end reaches the main thread: the back key
    // and the pause button do nothing under it.
    bool videoShowing = false;
    // The splash has been shown in this run (IconPanel.alreadyShow): a second show calls back at once.
    bool splashShown = false;
    // Some compliance front end of this run has initialised, has started (AntiManager.isInit and
    // isStart): the service is set up and the login runs once per run, however many are made.
    bool antiInit = false;
    bool antiStart = false;

    // The game manager's object: it hosts the game's timed continuations, the managers' objects and
    // the pools.
    engine::Handle<engine::GameObject> host;
    engine::Handle<engine::GameObject> fpsDisplay;  // the frame-time read-out, shown by the setting
    engine::Handle<UIManager> uiManager;
    engine::Handle<TextTipPanel> textTipPanel;  // the scene's tip panel, called by the money-scatter mode
    // The main-thread dispatcher while it lives; read from any thread.
    std::atomic<ThreadManager*> dispatcher = nullptr;
    // The game manager's common button click sound (its UsefulAssets).
    AudioObject* buttonClickCommon = nullptr;

    Owned<MutilangManager> lang;
    Owned<AssetsManager> assets;
    Owned<StatisticalSdkManager> analytics;
    Owned<DeviceShake> deviceShake;
    Owned<TCKButtonController> touchButtons;  // the touch controls kit's hooks
    Owned<PoolManager> poolManager;
    Owned<PoolManagerForClassList> poolManagerForClassList;
    Owned<AudioManager> audioManager;
    Owned<ADManagerBase> adManager;
    Owned<MinGanCiManager> minGanCiManager;

    // Title and Gaming set the time scale to 1, Pause to 0; a change raises OnGameStateChange.
    void ChangeGameState(GameState state);
    // The language id in force: the run's own, else the settings record's.
    std::string LanguageId() const;
    // The settings record's ApplySetting: optionally saves it, then applies it (frame rate 60,
    // fullscreen, the frame-time read-out) and raises its refresh event, which the volumes of
    // playing sounds and the vibration switch follow.
    void ApplySetting(bool save);

    // Timed continuations hosted by the game manager's object, so that they keep running while the
    // caller's own object is hidden.
    engine::ContinuationId StartCoroutine(engine::Coroutine coroutine);
    engine::ContinuationId Invoke(const engine::WaitForSeconds& wait, std::function<void()> then);
};

}  // namespace splurge
