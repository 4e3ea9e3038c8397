#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform. Copies share the mesh and the shared
// material; `material()` gives this renderer its own copy on first use, so that tinting one
// renderer leaves the others alone.
class MeshRenderer final : public ComponentT<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial_(std::move(material)) {}
    MeshRenderer(const MeshRenderer& o) : ComponentT(o), mesh(o.mesh), sharedMaterial_(o.sharedMaterial_) {}

    std::shared_ptr<const Mesh> mesh;

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        sharedMaterial_ = std::move(m);
        ownsMaterial_ = false;
    }
    Material& material();

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
