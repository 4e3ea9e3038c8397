#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/sdl/Gl.h"

namespace engine {
class Mesh;
class Texture2D;
}  // namespace engine

namespace platform::sdl {

// A mesh on the GPU: one vertex array with interleaved position, normal and texture coordinate,
// indices, and per-instance model matrices at attributes 3 to 6 read from the instance buffer.
struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    float radius = 0;  // of the mesh's bounding sphere about its origin
};

// GPU copies of the engine's meshes and textures, made on first use and dropped once the engine's
// object is gone (each entry holds a weak reference to tell a freed address from a live one).
class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // `instanceBuffer` is bound to the mesh's instance attributes when the mesh is first made.
    const GpuMesh& Mesh(const std::shared_ptr<const engine::Mesh>& mesh, GLuint instanceBuffer);
    GLuint Texture(const std::shared_ptr<engine::Texture2D>& texture);
    GLuint white() const { return white_; }
    // Frees what belongs to engine objects that no longer exist.
    void Collect();

private:
    struct MeshEntry {
        std::weak_ptr<const engine::Mesh> owner;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<engine::Texture2D> owner;
        GLuint id = 0;
    };
    std::unordered_map<const void*, MeshEntry> meshes_;
    std::unordered_map<const void*, TextureEntry> textures_;
    GLuint white_ = 0;
};

// Uploads RGBA8 pixels (rows from the top) as a mipmapped, repeating texture.
GLuint UploadTexture(int width, int height, const std::uint8_t* pixels);

}  // namespace platform::sdl
