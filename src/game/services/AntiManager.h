#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/util/Callbacks.h"

namespace splurge {

class GameContext;

// Front end of a channel's login and minor play-time compliance service. GetAntiManager picks the
// front end for a channel id; the context's flags say whether any front end of this run has
// initialised and started, so the service is set up and the login runs once per run however many
// are made.
class AntiManager {
public:
    explicit AntiManager(GameContext& context) : context_(context) {}
    virtual ~AntiManager() = default;

    int32_t age = 0;                // reserved
    VoidNullFunction successEvent;  // play may begin
    VoidStringFunction failEvent;

    virtual void Init();
    virtual void StartGame();
    virtual void QuitGame() {}

    // A text tip with the message, which is also logged.
    void ShowMessage(const std::string& mesage);
    // Sets the preference "NoNeedAnti" to 1.
    void NoNeedAnti();

    // The front end for the channel, initialised once: for "Tap" when the channel record switches
    // compliance on, the platform's when its credentials and the account services are present, else
    // (with an error in the log) the one that starts no game; otherwise the one that lets everyone
    // play.
    static std::shared_ptr<AntiManager> GetAntiManager(GameContext& context, const std::string& channelId);

protected:
    // The confirm panel with `message` (a key of the language table) and one button, which quits
    // the game after `beforeQuit`.
    void ShowQuitDialog(const std::string& message, std::function<void()> beforeQuit);

    GameContext& context_;
};

}  // namespace splurge
