#pragma once

#include "game/scene/ShootData.h"

namespace engine {
class Animator;
class Engine;
}  // namespace engine

namespace splurge {

class Behavior;
class GameContext;
class ShootMode;

// The 3D part of the shooting mode: the field with its spawn and death lines, the gun with its
// muzzle, load zone and ammunition bar, the enemy kinds and the bullet and explosion templates; the
// controller gets them with the curves, tables, offers and sounds. The desk camera's animator
// learns the mode's camera states; the desk toy's controller (`behavior`) throws the notes that load
// the gun.
ShootMode& BuildShootScene(engine::Engine& engine, GameContext& context, const ShootData& data,
                           Behavior& behavior, engine::Animator* cameraAnim, int moneyLayer);

}  // namespace splurge
