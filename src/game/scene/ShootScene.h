#pragma once

#include "game/scene/ShootData.h"

namespace engine {
class Animator;
class Engine;
}  // namespace engine

namespace splurge {

class ShootMode;

// The 3D part of the shooting mode: the field with its spawn and death lines, the gun with its
// muzzle, load zone and ammunition bar, the enemy kinds and the bullet and explosion templates; the
// controller gets them with the curves, tables, offers and sounds. The desk camera's animator
// learns the mode's camera states.
ShootMode& BuildShootScene(engine::Engine& engine, const ShootData& data, engine::Animator* cameraAnim,
                           int moneyLayer);

}  // namespace splurge
