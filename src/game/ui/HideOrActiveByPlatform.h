#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/flow/ChannelConfig.h"

namespace splurge {

// Switches its object off when any of its rules holds for the build channel or the running
// platform; it never switches the object on. Decides when created and each time it is enabled.
class HideOrActiveByPlatform final : public engine::ComponentT<HideOrActiveByPlatform> {
public:
    std::optional<ChannelConfig> channel;  // the game manager's channel when not set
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
};

}  // namespace splurge
