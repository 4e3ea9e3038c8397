#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace splurge {

// Small steps for building the 3D scene from primitives.

// A primitive mesh stretched to `scale` and moved by `offset`, so that objects keep a unit scale,
// their colliders the sizes they are given, and limbs can turn about their ends.
std::shared_ptr<const engine::Mesh> Stretched(engine::PrimitiveType type, engine::Vector3 scale,
                                              engine::Vector3 offset = engine::Vector3::zero());
std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color);
// The same for a ground that only receives shadows.
std::shared_ptr<engine::Material> GroundPaint(const char* name, engine::Color color);
// A child of `parent` (none: a root) at local `position`, drawn with the mesh and material.
engine::GameObject& Solid(engine::Scene& scene, const char* name, engine::GameObject* parent,
                          engine::Vector3 position, std::shared_ptr<const engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material);

}  // namespace splurge
