/*
 * Builds the meshes, materials and objects that a primitive scene is assembled from: a mesh from
 * Stretched and a material from Paint or GroundPaint go into Solid, which moves both into the
 * object's renderer.
 */
#include "game/scene/Primitives.h"

#include "engine/render/MeshRenderer.h"

namespace splurge {

using engine::Vector3;

std::shared_ptr<const engine::Mesh> Stretched(engine::PrimitiveType type, Vector3 scale, Vector3 offset) {
    // Edits a copy, so the mesh that Primitive returned keeps its shape.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::Primitive(type));
    // Scaling comes before the offset, so the offset is in final units: y 0.5 with scale 2 and
    // offset -1 ends at 0.
    for (Vector3& v : mesh->vertices) v = Vector3::Scale(v, scale) + offset;
    // Normals divide by the scale to stay perpendicular to stretched faces, so no scale component
    // may be zero.
    for (Vector3& n : mesh->normals) n = Vector3{n.x / scale.x, n.y / scale.y, n.z / scale.z}.Normalized();
    return mesh;
}

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->color = color;
    return material;
}

std::shared_ptr<engine::Material> GroundPaint(const char* name, engine::Color color) {
    auto material = Paint(name, color);
    material->castsShadows = false;
    return material;
}

engine::GameObject& Solid(engine::Scene& scene, const char* name, engine::GameObject* parent,
                          Vector3 position, std::shared_ptr<const engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material) {
    engine::GameObject& object = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    object.transform().SetLocalPosition(position);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

}  // namespace splurge
