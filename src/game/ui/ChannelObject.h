#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace splurge {

class GameContext;

// Shows its object only in builds for one of the listed channels; decided before the first frame.
class ChannelObject final : public engine::ComponentT<ChannelObject> {
public:
    explicit ChannelObject(const GameContext& context) : context_(&context) {}

    std::vector<std::string> channelName;  // channel ids

    void Start() override;

private:
    const GameContext* context_;
};

}  // namespace splurge
