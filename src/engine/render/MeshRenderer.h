#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// The settings of a MeshRenderer, which copies (Instantiate) take whole.
struct MeshRendererDef {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    bool operator==(const MeshRendererDef&) const = default;
};

// Draws a mesh with a material at its object's transform. Copies share the mesh and the shared
// material; `material()` gives this renderer its own copy on first use, so that tinting one
// renderer leaves the others alone.
class MeshRenderer final : public ComponentT<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : def_{std::move(mesh), std::move(material)} {}
    MeshRenderer(const MeshRenderer& o) : ComponentT(o), def_(o.def_) {}

    const MeshRendererDef& def() const { return def_; }
    const std::shared_ptr<const Mesh>& mesh() const { return def_.mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { def_.mesh = std::move(mesh); }
    const std::shared_ptr<Material>& sharedMaterial() const { return def_.sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        def_.sharedMaterial = std::move(m);
        ownsMaterial_ = false;
    }
    Material& material();

private:
    MeshRendererDef def_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
