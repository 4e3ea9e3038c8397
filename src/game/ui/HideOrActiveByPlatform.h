#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/context/ChannelConfig.h"

namespace splurge {

class GameContext;

// Switches its object off when any of its rules holds for the build channel or the running
// platform; it never switches the object on. Decides when created and each time it is enabled.
class HideOrActiveByPlatform final : public engine::ComponentT<HideOrActiveByPlatform> {
public:
    explicit HideOrActiveByPlatform(const GameContext& context) : context_(&context) {}

    std::optional<ChannelConfig> channel;  // the run's channel when not set
    std::vector<std::string> hiddenPlatformIDs;
    std::vector<std::string> showPlatformIDs;
    bool hideWhenNeedLogin = false;
    std::vector<std::string> deviceTypes;  // platform names as the engine reports them
    bool notP2wHide = false;
    bool unchinaHide = false;

    void Refresh();

    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }

private:
    bool ShouldHide(const ChannelConfig& config) const;

    const GameContext* context_;
};

}  // namespace splurge
