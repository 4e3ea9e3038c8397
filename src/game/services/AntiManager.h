#pragma once

#include <memory>
#include <string>

#include "game/util/Callbacks.h"

namespace splurge {

// Front end of the login and minor play-time compliance service of a channel.
class AntiManager {
public:
    virtual ~AntiManager() = default;

    VoidStringFunction successEvent;
    VoidStringFunction failEvent;

    virtual void Init() {}
    virtual void StartGame() {}

    // The front end for a channel id, already initialised once.
    static std::shared_ptr<AntiManager> GetAntiManager(const std::string& channelId);
};

// Lets everyone play.
class AntiManagerForNoAnti final : public AntiManager {};

}  // namespace splurge
