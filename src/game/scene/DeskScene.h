#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "game/scene/DeskData.h"

namespace engine {
class Engine;
class Texture2D;
}  // namespace engine

namespace splurge {

class Behavior;
class GameContext;

// The 3D part of the main scene: camera, light, the desk with its button, the kill zone, the
// surface the hands glide on, the spawn points, and the banknote and hand templates.
struct DeskScene {
    engine::Handle<Behavior> behavior;
    std::vector<std::shared_ptr<engine::Material>> moneyMats;
    std::vector<std::shared_ptr<engine::Texture2D>> moneyTextures;  // one per material
};

DeskScene BuildDeskScene(engine::Engine& engine, GameContext& context, const DeskData& data);

}  // namespace splurge
