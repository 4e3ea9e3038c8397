#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace splurge {

class GameContext;
class GameManager;
class QuitConfirm;

// The pause menu of a running game: the back key (Escape) or pointer button 4 pauses the game
// (GameState.Pause) and shows "PausePanel"; resume (or the key or button again) goes back to
// GameState.Gaming; home ends the game and shows the mode selection; quit asks with the quit
// confirmation. Neither opens the menu under a rewarded video, and neither pauses or resumes a game
// under a confirmation.
class PauseMenu final : public engine::ComponentT<PauseMenu> {
public:
    explicit PauseMenu(GameContext& context) : context_(&context) {}

    engine::Handle<GameManager> gameManager;  // the game it pauses
    engine::Handle<QuitConfirm> quitConfirm;

    // The back key: true when the menu took it (so it does not ask to quit).
    bool OnBack();
    // Pointer button 4: true when the menu took it; otherwise it toggles the game state.
    bool OnPauseButton();
    // Pauses a running game and shows the menu; nothing outside a game.
    void Pause();
    void Resume();
    void OpenSettings();
    void Home();
    void Quit();
    bool paused() const;

    // Losing the window's focus (or the phone's app going to the background) pauses a running
    // shooting game, which runs on without the player otherwise.
    void OnApplicationPause(bool paused) override;

private:
    // A desk game or a shooting game is being played.
    bool InGame() const;
    // A confirmation panel is up or on its way.
    bool ConfirmationUp() const;
    bool IsShown(const std::string& name) const;
    void CloseIfShown(const std::string& name);

    GameContext* context_;
};

}  // namespace splurge
