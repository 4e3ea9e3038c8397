/*
 * Uploads engine meshes and textures to OpenGL on first use and returns the same GPU objects
 * afterwards. Entries are found by the asset's address and carry an owner reference that does not
 * keep the asset alive. An expired entry is replaced on lookup or removed by Collect; the
 * destructor deletes what is left, so it needs the GL context still current.
 */
#include "platform/sdl/GpuCache.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/Mesh.h"
#include "platform/sdl/Mipmaps.h"

namespace platform::sdl {

// Builds the full mipmap chain on the CPU, since the minifying filter set below reads from it. The
// new texture stays bound on return.
GLuint UploadTexture(int width, int height, const std::uint8_t* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as they come, top row first, so v = 0 is the picture's top; the shaders flip v
    // where texture coordinates count from the bottom.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    std::vector<std::uint8_t> level, next;
    // Runs down to 1x1: a 4x2 picture gets levels of 2x1 and 1x1, and a 1x1 picture gets none.
    for (GLint l = 1; width > 1 || height > 1; ++l) {
        // Halving takes the source's size, so width and height shrink only afterwards. The first
        // pass reads the caller's pixels, later ones the level before.
        HalveRgba(l == 1 ? pixels : level.data(), width, height, next);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        level.swap(next);
        glTexImage2D(GL_TEXTURE_2D, l, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    GL_LINEAR_MIPMAP_NEAREST);  // bilinear: half the reads of trilinear
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GpuCache::GpuCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Kept outside textures_, so Collect never deletes it.
    white_ = UploadTexture(1, 1, white);
}

GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes_) {
        glDeleteVertexArrays(1, &e.gpu.vao);
        glDeleteBuffers(1, &e.gpu.vertices);
        glDeleteBuffers(1, &e.gpu.indices);
    }
    for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

// A live entry is returned as it was uploaded; later edits to the mesh's arrays are not sent by
// this lookup.
const GpuMesh& GpuCache::Mesh(const std::shared_ptr<const engine::Mesh>& mesh, GLuint instanceBuffer) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end() && !it->second.owner.expired()) return it->second.gpu;
    // The old mesh is gone and a new one has been allocated at its address, so the stale buffers
    // must not be served for it.
    if (it != meshes_.end()) {
        glDeleteVertexArrays(1, &it->second.gpu.vao);
        glDeleteBuffers(1, &it->second.gpu.vertices);
        glDeleteBuffers(1, &it->second.gpu.indices);
        meshes_.erase(it);
    }
    const engine::Mesh& m = *mesh;
    std::vector<float> data;
    data.reserve(m.vertices.size() * 8);
    float radius = 0;
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const engine::Vector3 p = m.vertices[i];
        // Missing normals point straight up and missing texture coordinates are zero, so shorter
        // arrays are never read past their end.
        const engine::Vector3 n = i < m.normals.size() ? m.normals[i] : engine::Vector3{0, 1, 0};
        const engine::Vector2 uv = i < m.uvs.size() ? m.uvs[i] : engine::Vector2{};
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        // Measured from the mesh's own origin, not its centre: a mesh lying far off the origin
        // gets a large radius.
        radius = std::max(radius, p.Magnitude());
    }
    GpuMesh g;
    g.radius = radius;
    g.indexCount = static_cast<GLsizei>(m.indices.size());
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // Eight floats make 32 bytes per vertex: position at byte 0, normal at 12, texture coordinates
    // at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glGenBuffers(1, &g.indices);
    // The vertex array records this binding, so it must be bound while g.vao is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Attributes 3 to 6 advance once per instance instead of once per vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(3 + c);
        glVertexAttribDivisor(3 + c, 1);
    }
    // Unbound so that later index buffer bindings do not change this vertex array.
    glBindVertexArray(0);
    return meshes_.emplace(mesh.get(), MeshEntry{mesh, g}).first->second.gpu;
}

GLuint GpuCache::Texture(const std::shared_ptr<engine::Texture2D>& texture) {
    // A null or empty texture draws as plain white, so callers always get a usable id.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    auto it = textures_.find(texture.get());
    if (it != textures_.end() && !it->second.owner.expired()) return it->second.id;
    // As with meshes, an expired entry at this address belongs to an earlier texture.
    if (it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    GLuint id = UploadTexture(texture->width(), texture->height(), texture->pixels().data());
    textures_.emplace(texture.get(), TextureEntry{texture, id});
    return id;
}

// Frees the GPU objects of assets that no longer exist. Without it they stay until their address
// is looked up again or the cache is destroyed.
void GpuCache::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.gpu.vao);
            glDeleteBuffers(1, &it->second.gpu.vertices);
            glDeleteBuffers(1, &it->second.gpu.indices);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
