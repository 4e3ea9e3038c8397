#pragma once

#include <set>
#include <string>

#include "sdk/ads/api/RuntimePermissions.h"

namespace splurge {

class GameContext;

// Runtime permissions in the window: each question is a dialog over the game that the player
// answers (the game waits for the answer meanwhile); an answer holds for the rest of the run.
class DialogPermissions final : public sdk::RuntimePermissions {
public:
    // The questions are asked in the language of `context`.
    explicit DialogPermissions(const GameContext& context) : context_(context) {}

    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission) override;

private:
    const GameContext& context_;
    std::set<std::string> granted_;
};

}  // namespace splurge
