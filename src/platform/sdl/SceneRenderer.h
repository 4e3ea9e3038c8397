#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "platform/sdl/Gl.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GpuCache.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace platform::sdl {

// Draws the scene's meshes from its main camera: a backdrop gradient from the camera's background
// colour, then every enabled MeshRenderer lit by the main light (or a default sun) with a shadow
// map (fitted around what casts shadows, filtered over 3 × 3 taps, offset along the normal against
// acne) and ambient light, with its material's emission and outline. Renderers that share mesh and
// look draw as one instanced call, so thousands of banknotes cost a handful of draw calls;
// transparent ones draw afterwards, far to near.
class SceneRenderer {
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // `cache` outlives the renderer.
    engine::Status Init(GpuCache& cache);
    // Into the bound framebuffer of `width` × `height` pixels.
    void Render(engine::Scene& scene, int width, int height);

    std::size_t drawCalls() const { return drawCalls_; }
    std::size_t instances() const { return instances_; }

private:
    // What a batch's instances share besides the mesh: everything of the material that is drawn.
    struct Look {
        const void* texture = nullptr;
        engine::Color color, emission, outlineColor;
        float outlineWidth = 0;
        bool castsShadows = true;
        bool operator==(const Look&) const = default;
    };
    struct BatchKey {
        const void* mesh;
        Look look;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        std::size_t operator()(const BatchKey& k) const;
    };
    struct Batch {
        std::shared_ptr<const engine::Mesh> mesh;
        std::shared_ptr<engine::Texture2D> texture;
        Look look;
        std::size_t first = 0;  // instance index in the frame's matrices
        std::size_t count = 0;
        float depth = 0;        // transparent batches: distance from the camera
        bool twoSided = false;  // a plate drawn for a thin box
        std::vector<engine::Matrix4> matrices;
    };

    void Collect(engine::GameObject& object, const engine::Matrix4& parent);
    void Add(engine::GameObject& object, const engine::Matrix4& world);
    void UploadInstances();
    // Also sets shadowTexel_.
    engine::Matrix4 LightMatrix(engine::Vector3 direction);
    // Whether the shadow map needs drawing: what casts shadows, or the light, moved since it was drawn.
    bool ShadowCastersChanged(const engine::Matrix4& light);
    // Binds the batch's mesh with its instances' matrices as attributes 3 to 6.
    const GpuMesh& BindInstances(const Batch& b);
    // `cull`: one-sided meshes lose their back faces (the shadow pass keeps every face).
    void DrawBatches(const std::vector<Batch*>& batches, bool textured, bool cull);
    // The outlined batches' silhouettes: their back faces pushed out by the outline's width in pixels.
    void DrawOutlines(const std::vector<Batch*>& batches, const engine::Matrix4& viewProjection, int width,
                      int height);

    GlProgram lit_, depth_, sky_, outline_;
    GLint colorUniform_ = -1, emissionUniform_ = -1;
    GLuint instanceBuffer_ = 0, skyVao_ = 0, shadowFbo_ = 0, shadowMap_ = 0;
    GpuCache* cache_ = nullptr;
    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> opaqueIndex_;
    std::vector<Batch> opaque_, transparent_;
    std::size_t opaqueUsed_ = 0, transparentUsed_ = 0;
    std::vector<float> instanceData_;
    std::vector<std::pair<const void*, std::size_t>> casters_, shadowCasters_;  // mesh and count per batch
    std::vector<float> shadowInstances_;
    engine::Matrix4 shadowLight_;
    bool shadowValid_ = false;
    engine::Vector3 cameraPosition_, boundsMin_, boundsMax_;
    bool haveBounds_ = false;
    float shadowTexel_ = 0;  // world units a texel of the shadow map spans
    std::size_t drawCalls_ = 0, instances_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace platform::sdl
