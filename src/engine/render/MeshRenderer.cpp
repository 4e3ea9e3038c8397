/*
 * Swaps the shared material for a clone on first mutable access, or for a default-constructed one
 * if none is set.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        def_.sharedMaterial = def_.sharedMaterial ? std::make_shared<Material>(*def_.sharedMaterial)
                                                  : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *def_.sharedMaterial;
}

}  // namespace engine
