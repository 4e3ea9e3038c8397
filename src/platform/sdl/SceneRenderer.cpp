/*
 * Draws a scene's meshes with a sun shadow, outlines and a gradient sky into whichever framebuffer
 * is bound. Each frame, Render walks the object tree and gathers matrices into batches: opaque
 * objects with equal mesh and look share one, while transparent ones stay single so that they can
 * be sorted. All matrices then go into one instance buffer, and each batch draws its own range of
 * it. The passes run in a fixed order: shadow map when needed, opaque, outlines, sky, transparent.
 * Batch lists and their memory are reused between frames, so the used counts, not the vector
 * sizes, say what is current. Init must succeed before the first Render, and the cache given to it
 * must outlive the drawing.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "platform/sdl/SceneShaders.h"

namespace platform::sdl {
namespace {

using engine::Color;
using engine::Matrix4;
using engine::Vector3;

// Side of the square shadow map in texels; LightMatrix also divides by it to find the size of one
// texel in the world.
constexpr int kShadowSize = 2048;

// Where the sun stands when the scene has no light of its own.
const Vector3 kDefaultLightDirection = engine::Quaternion::Euler(50, -30, 0) * Vector3::forward();

Vector3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// A right-handed view from `eye` along `forward` (the engine's world is left-handed; the flip of
// z matches the camera's own view matrix, so winding and depth agree between the two passes).
Matrix4 ViewAlong(Vector3 eye, Vector3 forward) {
    // Looking almost straight up or down, the usual up vector is nearly parallel to `f` and the
    // cross product would shrink towards zero, so the z axis serves as the hint instead.
    Vector3 f = forward.Normalized();
    Vector3 upHint = std::fabs(f.y) > 0.99f ? Vector3{0, 0, 1} : Vector3::up();
    Vector3 r = Vector3::Cross(upHint, f).Normalized();
    Vector3 u = Vector3::Cross(f, r);
    Matrix4 v;
    // The rows are right, up and backward. Looking along +z from the origin they are (1,0,0),
    // (0,1,0) and (0,0,-1), so a point 5 units ahead gets a view z of -5. The fourth column moves
    // the eye to the origin.
    const Vector3 rows[3] = {r, u, -f};
    for (int row = 0; row < 3; ++row) {
        v.at(row, 0) = rows[row].x;
        v.at(row, 1) = rows[row].y;
        v.at(row, 2) = rows[row].z;
        v.at(row, 3) = -Vector3::Dot(rows[row], eye);
    }
    return v;
}

// A box this thin (in world units, and for its length) draws as a plate: its top face, both sides
// lit, at the box's middle. Its sides would cover less than a pixel, and a pile of banknotes then
// costs a sixth of the triangles.
constexpr float kPlateThickness = 0.02f;
// Thickness as a share of the longest side. A box 1 long and 0.01 thick becomes a plate, but one
// 0.1 long and 0.01 thick does not, as 0.01 is above 0.006.
constexpr float kPlateThinness = 0.06f;

// Built once and kept for the life of the program. Sharing one mesh object matters: batches are
// keyed by mesh address, so all plates of the same look can be drawn together.
const std::shared_ptr<const engine::Mesh>& PlateMesh() {
    static const std::shared_ptr<const engine::Mesh> plate = [] {
        const engine::Mesh& box = *engine::Mesh::Primitive(engine::PrimitiveType::Box);
        auto m = std::make_shared<engine::Mesh>();
        m->name = "Plate";
        // The box's top face (the fifth of its six quads), lowered to the middle.
        for (std::size_t i = 16; i < 20; ++i) {
            // Only y is flattened; x and z keep the box's extent, so the box's own world matrix
            // fits the plate unchanged.
            m->vertices.push_back({box.vertices[i].x, 0, box.vertices[i].z});
            m->normals.push_back(box.normals[i]);
            m->uvs.push_back(box.uvs[i]);
        }
        m->indices = {0, 1, 2, 0, 2, 3};
        return std::shared_ptr<const engine::Mesh>(std::move(m));
    }();
    return plate;
}

// The length of each matrix column is the scale along that local axis. Only thinness along local y
// counts, because the plate stands for the top face; a box thin along x or z is drawn whole.
// `longest` is set for every mesh, not just boxes, since Add sizes the shadow bounds with it.
bool IsThinBox(const std::shared_ptr<const engine::Mesh>& mesh, const Matrix4& world, float& longest) {
    float lengths[3];
    for (int col = 0; col < 3; ++col)
        lengths[col] = Vector3{world.at(0, col), world.at(1, col), world.at(2, col)}.Magnitude();
    longest = std::max({lengths[0], lengths[1], lengths[2]});
    return mesh == engine::Mesh::Primitive(engine::PrimitiveType::Box) && lengths[1] < kPlateThickness &&
           lengths[1] < kPlateThinness * longest;
}

// Sent without transposing, so the shader takes the array in column order.
void SetMatrix(GLint location, const Matrix4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}

void SetVector(GLint location, Vector3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}

}  // namespace

// Hashes only part of the look: emission by its red channel and the outline by its width. Equal
// keys still hash equally, which is all a hash must promise; looks that differ elsewhere, say in
// outline colour, collide and are left to the key comparison.
std::size_t SceneRenderer::BatchKeyHash::operator()(const BatchKey& k) const {
    std::size_t h = std::hash<const void*>()(k.mesh) * 31 + std::hash<const void*>()(k.look.texture);
    const Color& c = k.look.color;
    for (float f : {c.r, c.g, c.b, c.a, k.look.emission.r, k.look.outlineWidth})
        h = h * 131 + std::hash<float>()(f);
    return h;
}

// Needs the GL context to be current still. Meshes and textures are not freed here, because they
// belong to the cache.
SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
}

engine::Status SceneRenderer::Init(GpuCache& cache) {
    // Stops at the first program that fails to build and returns its status; the GL objects
    // further down are then not created.
    if (auto s = lit_.Build(shaders::kLitVertex, shaders::kLitFragment); !s) return s;
    if (auto s = depth_.Build(shaders::kDepthVertex, shaders::kDepthFragment); !s) return s;
    if (auto s = sky_.Build(shaders::kSkyVertex, shaders::kSkyFragment); !s) return s;
    if (auto s = outline_.Build(shaders::kOutlineVertex, shaders::kOutlineFragment); !s) return s;
    // Looked up once because these two are set for every textured batch; the other uniforms are
    // fetched as each pass begins.
    colorUniform_ = lit_.Uniform("uColor");
    emissionUniform_ = lit_.Uniform("uEmission");
    cache_ = &cache;
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &skyVao_);

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // 24-bit depth comes as unsigned ints in GLES 3 (WebGL 2); the desktop takes any type here.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling the map returns the result of a depth comparison instead of the depth: a point at
    // or nearer than the stored depth passes and counts as lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // The framebuffer has no colour attachment, so drawing and reading colour are both switched
    // off. The array form is used because GLES 3 has no glDrawBuffer.
    const GLenum noColour = GL_NONE;
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) return engine::Status::Failure("the shadow map's framebuffer is incomplete");
    return {};
}

// Walks the tree depth first, building each world matrix from the parent's. An inactive object, or
// one with a Canvas, is left out together with everything below it.
void SceneRenderer::Collect(engine::GameObject& object, const Matrix4& parent) {
    if (!object.activeInHierarchy() || object.GetComponent<engine::Canvas>()) return;
    const engine::Transform& t = object.transform();
    const Matrix4 world = parent * Matrix4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    Add(object, world);
    for (auto& child : object.children()) Collect(*child, world);
}

void SceneRenderer::Add(engine::GameObject& object, const Matrix4& world) {
    for (auto& c : object.components()) {
        auto* r = dynamic_cast<engine::MeshRenderer*>(c.get());
        if (!r || !r->enabled() || !r->mesh()) continue;
        const engine::Material* material = r->sharedMaterial().get();
        Look look;
        const std::shared_ptr<engine::Texture2D> texture = material ? material->mainTexture : nullptr;
        // The look carries a bare pointer for comparing; the batch holds the shared pointer that
        // keeps the texture alive until it is drawn.
        look.texture = texture.get();
        look.color = material ? material->color : Color::white();
        if (material) {
            look.emission = material->emission;
            look.outlineColor = material->outlineColor;
            look.outlineWidth = material->outlineWidth;
            look.castsShadows = material->castsShadows;
        }
        const Vector3 position{world.at(0, 3), world.at(1, 3), world.at(2, 3)};
        float longest = 0;
        const bool plate = IsThinBox(r->mesh(), world, longest);
        const std::shared_ptr<const engine::Mesh>& mesh = plate ? PlateMesh() : r->mesh();
        Batch* batch;
        // Each transparent object takes a batch of its own, even when its look matches another's,
        // since blending depends on drawing order and instances of one batch cannot be sorted
        // among others. Such objects neither cast shadows nor widen the shadow bounds.
        if (material && (material->transparent || look.color.a < 1)) {
            if (transparentUsed_ == transparent_.size()) transparent_.emplace_back();
            batch = &transparent_[transparentUsed_++];
            batch->matrices.clear();
            batch->depth = (position - cameraPosition_).Magnitude();
        } else {
            // The map gives a batch's index, not its address, because growing the vector can move
            // the batches. With three equal crates, the first claims index 0 and the next two find
            // it there; a different look then claims index 1.
            auto [it, added] = opaqueIndex_.try_emplace(BatchKey{mesh.get(), look}, opaqueUsed_);
            if (added) {
                if (opaqueUsed_ == opaque_.size()) opaque_.emplace_back();
                // Clearing drops last frame's matrices but keeps their memory.
                opaque_[opaqueUsed_].matrices.clear();
                ++opaqueUsed_;
            }
            batch = &opaque_[it->second];
            // Shadows are fitted around what casts them.
            if (look.castsShadows) {
                // The mesh's bounding sphere grown by the largest scale: radius 0.5 and a longest
                // side of 4 reach 2 units each way. This holds for any rotation, at the price of a
                // loose box.
                const float reach = longest * cache_->Mesh(mesh, instanceBuffer_).radius;
                const Vector3 lo = position - Vector3{reach, reach, reach},
                              hi = position + Vector3{reach, reach, reach};
                boundsMin_ = haveBounds_ ? Vector3{std::min(boundsMin_.x, lo.x), std::min(boundsMin_.y, lo.y),
                                                   std::min(boundsMin_.z, lo.z)}
                                         : lo;
                boundsMax_ = haveBounds_ ? Vector3{std::max(boundsMax_.x, hi.x), std::max(boundsMax_.y, hi.y),
                                                   std::max(boundsMax_.z, hi.z)}
                                         : hi;
                haveBounds_ = true;
            }
        }
        // For a shared batch these assignments repeat equal values, as the key already fixes mesh
        // and look; only the matrix is new.
        batch->mesh = mesh;
        batch->twoSided = plate;
        batch->texture = texture;
        batch->look = look;
        batch->matrices.push_back(world);
    }
}

// Lays the matrices end to end and notes each batch's range, counted in matrices. Batches of 3 and
// 2 get `first` 0 and 3, and 80 floats in all. Opaque batches must come first, because
// ShadowCastersChanged compares that front part of the array.
void SceneRenderer::UploadInstances() {
    instanceData_.clear();
    std::size_t next = 0;
    auto place = [&](Batch& b) {
        b.first = next;
        b.count = b.matrices.size();
        next += b.count;
        for (const Matrix4& m : b.matrices) instanceData_.insert(instanceData_.end(), m.m.begin(), m.m.end());
    };
    for (std::size_t i = 0; i < opaqueUsed_; ++i) place(opaque_[i]);
    for (std::size_t i = 0; i < transparentUsed_; ++i) place(transparent_[i]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame, so the driver need not wait for the previous frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                 instanceData_.data(), GL_STREAM_DRAW);
    instances_ = next;
}

// Fits an orthographic box around a sphere of `radius` at `centre`. Bounds of 6×2×3 have a
// diagonal of 7 and so a radius of 3.5. The eye stands two radii back and the far plane lies at
// four, which puts the centre about midway in depth. This also sets shadowTexel_, which the lit
// pass reads later in the frame.
Matrix4 SceneRenderer::LightMatrix(Vector3 direction) {
    Vector3 centre = (boundsMin_ + boundsMax_) * 0.5f;
    float radius = (boundsMax_ - boundsMin_).Magnitude() * 0.5f;
    // A scene spread wide (a floor to the horizon) would blur the shadows near the camera: then
    // the map covers what lies in front of the camera instead.
    if (!haveBounds_ || radius > 40) {
        // In this case the matrix follows the camera, so moving or turning it forces the shadow
        // map to be redrawn. The radius of 20 makes a texel 40 / 2048, about 0.02 units.
        engine::Camera* camera = engine::Camera::main();
        Vector3 forward = camera ? camera->transform().forward() : Vector3::forward();
        centre = cameraPosition_ + forward * 12;
        radius = 20;
    }
    // Keeps the box from collapsing to nothing around a tiny caster.
    radius = std::max(radius, 0.5f);
    shadowTexel_ = 2 * radius / kShadowSize;
    Matrix4 view = ViewAlong(centre - direction.Normalized() * (radius * 2), direction);
    return Matrix4::Orthographic(-radius, radius, -radius, radius, 0.01f, radius * 4) * view;
}

// Compares the light matrix, the opaque batches and their instance matrices with those of the last
// shadow map. When something differs it records the new state at once, so a caller that gets true
// must redraw the map. It reads instanceData_ and therefore has to follow UploadInstances.
bool SceneRenderer::ShadowCastersChanged(const Matrix4& light) {
    casters_.clear();
    std::size_t floats = 0;
    for (std::size_t i = 0; i < opaqueUsed_; ++i) {
        // A batch that casts nothing is entered as null with its count, so that a change in
        // casting is noticed. Its matrices are compared as well, so moving such an object also
        // redraws the map.
        casters_.push_back(
            {opaque_[i].look.castsShadows ? opaque_[i].mesh.get() : nullptr, opaque_[i].count});
        floats += opaque_[i].count * 16;
    }
    // The cheap tests come first, and the matrices are compared only if they pass. A differing
    // number of floats makes std::equal return false.
    const bool same =
        shadowValid_ && light.m == shadowLight_.m && casters_ == shadowCasters_ &&
        std::equal(instanceData_.begin(), instanceData_.begin() + static_cast<std::ptrdiff_t>(floats),
                   shadowInstances_.begin(), shadowInstances_.end());
    if (same) return false;
    shadowValid_ = true;
    shadowLight_ = light;
    shadowCasters_.swap(casters_);
    shadowInstances_.assign(instanceData_.begin(),
                            instanceData_.begin() + static_cast<std::ptrdiff_t>(floats));
    return true;
}

// Points attributes 3 to 6 at this batch's range, one matrix column each. A batch with `first` 3
// starts at byte 192, and its columns lie 16 bytes apart. This must be repeated for every draw:
// batches with the same mesh share a vertex array, which remembers only the last offsets. The
// instance buffer has to be bound first, as glVertexAttribPointer records the current one.
const GpuMesh& SceneRenderer::BindInstances(const Batch& b) {
    const GpuMesh& mesh = cache_->Mesh(b.mesh, instanceBuffer_);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t offset = b.first * 16 * sizeof(float);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                              reinterpret_cast<void*>(offset + c * 4 * sizeof(float)));
    return mesh;
}

// With `textured`, the lit program must be in use, since the uniform locations are its own.
// Without `cull`, the culling state is left as the caller set it; with it, the state after the
// call depends on the last batch drawn.
void SceneRenderer::DrawBatches(const std::vector<Batch*>& batches, bool textured, bool cull) {
    for (Batch* b : batches) {
        if (b->count == 0) continue;
        if (cull && b->twoSided)
            glDisable(GL_CULL_FACE);
        else if (cull)
            glEnable(GL_CULL_FACE);
        const GpuMesh& mesh = BindInstances(*b);
        if (textured) {
            // Unit 0 is selected before the cache is asked, so an upload that binds to the active
            // unit cannot displace the shadow map on unit 1.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, cache_->Texture(b->texture));
            const Color& c = b->look.color;
            glUniform4f(colorUniform_, c.r, c.g, c.b, c.a);
            const Color& e = b->look.emission;
            // The alpha of the emission colour acts as its strength.
            glUniform3f(emissionUniform_, e.r * e.a, e.g * e.a, e.b * e.a);
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b->count));
        ++drawCalls_;
    }
}

// Relies on the depth left by the opaque pass, so it has to run after it. It leaves its own
// program in use and culling enabled.
void SceneRenderer::DrawOutlines(const std::vector<Batch*>& batches, const Matrix4& viewProjection, int width,
                                 int height) {
    std::vector<Batch*> outlined;
    for (Batch* b : batches)
        if (b->look.outlineWidth > 0 && b->count > 0) outlined.push_back(b);
    if (outlined.empty()) return;
    outline_.Use();
    SetMatrix(outline_.Uniform("uViewProjection"), viewProjection);
    glUniform2f(outline_.Uniform("uViewport"), static_cast<float>(width), static_cast<float>(height));
    const GLint widthUniform = outline_.Uniform("uWidth"), colorUniform = outline_.Uniform("uColor");
    // Only the back faces, pushed outwards: the object's own front faces then cover all but a rim.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    for (Batch* b : outlined) {
        const GpuMesh& mesh = BindInstances(*b);
        glUniform1f(widthUniform, b->look.outlineWidth);
        const Color& c = b->look.outlineColor;
        glUniform3f(colorUniform, c.r, c.g, c.b);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b->count));
        ++drawCalls_;
    }
    // The transparent pass culls too and expects back faces to be the ones dropped.
    glCullFace(GL_BACK);
}

void SceneRenderer::Render(engine::Scene& scene, int width, int height) {
    drawCalls_ = 0;
    engine::Camera* camera = engine::Camera::main();
    const Color background = camera ? camera->backgroundColor : Color{0.19f, 0.3f, 0.47f, 1};
    cameraPosition_ = camera ? camera->transform().position() : Vector3{};

    // The caller's framebuffer is remembered because the shadow pass binds its own.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask and the scissor, so both are set before clearing. Colour is not
    // cleared here; the sky is drawn for the background.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // A single triangle without vertex attributes. The colours come from the background, darker at
    // the top and lighter at the bottom: a channel of 0.5 becomes 0.325 and 0.65.
    auto drawSky = [&] {
        sky_.Use();
        SetVector(sky_.Uniform("uTop"), Rgb(Mix(background, Color::black(), 0.35f)));
        SetVector(sky_.Uniform("uBottom"), Rgb(Mix(background, Color::white(), 0.3f)));
        glBindVertexArray(skyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    if (!camera) {
        glDisable(GL_DEPTH_TEST);
        drawSky();
        return;
    }

    opaqueIndex_.clear();
    // Only the counts are reset; the batches stay in their vectors for reuse.
    opaqueUsed_ = transparentUsed_ = 0;
    haveBounds_ = false;
    for (engine::GameObject* root : scene.roots()) Collect(*root, Matrix4::Identity());
    // Farthest first, since blending needs what lies behind to be drawn already. Only the used
    // front part is sorted; the slots after it are leftovers.
    std::sort(transparent_.begin(), transparent_.begin() + static_cast<std::ptrdiff_t>(transparentUsed_),
              [](const Batch& a, const Batch& b) { return a.depth > b.depth; });
    UploadInstances();
    // These pointers are taken only now, when the lists have stopped growing and being sorted,
    // either of which would make them point at the wrong batch.
    std::vector<Batch*> opaque, transparent;
    for (std::size_t i = 0; i < opaqueUsed_; ++i) opaque.push_back(&opaque_[i]);
    for (std::size_t i = 0; i < transparentUsed_; ++i) transparent.push_back(&transparent_[i]);

    engine::Light* light = engine::Light::main();
    const Vector3 direction = light ? light->transform().forward() : kDefaultLightDirection;
    const Color lightColor = light ? light->color * light->intensity : Color{1, 0.96f, 0.9f, 1};
    const Matrix4 lightMatrix = LightMatrix(direction);

    // Shadow map: depth from the light, both faces, nudged back against acne. A settled scene (a
    // pile at rest) keeps the map of the frame before.
    if (ShadowCastersChanged(lightMatrix)) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        depth_.Use();
        SetMatrix(depth_.Uniform("uLightViewProjection"), lightMatrix);
        std::vector<Batch*> casters;
        for (Batch* b : opaque)
            if (b->look.castsShadows) casters.push_back(b);
        DrawBatches(casters, false, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Runs whether or not the shadow map was redrawn, undoing the shadow pass's target and
    // viewport.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    lit_.Use();
    const Matrix4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
    SetMatrix(lit_.Uniform("uViewProjection"), viewProjection);
    SetMatrix(lit_.Uniform("uLightViewProjection"), lightMatrix);
    const Vector3 d = direction.Normalized();
    SetVector(lit_.Uniform("uLightDirection"), d);
    SetVector(lit_.Uniform("uLightColor"), Rgb(lightColor));
    // Ambient light from above is tinted by the camera's background, so it changes along with the
    // sky.
    SetVector(lit_.Uniform("uSkyAmbient"), Rgb(Mix(background, Color::white(), 0.55f) * 0.42f));
    SetVector(lit_.Uniform("uGroundAmbient"), Rgb(Color{0.32f, 0.27f, 0.22f, 1} * 0.6f));
    SetVector(lit_.Uniform("uCameraPosition"), cameraPosition_);
    glUniform1i(lit_.Uniform("uTexture"), 0);
    glUniform1i(lit_.Uniform("uShadow"), 1);
    // World units a shadow texel spans, for the offset along the normal against acne.
    glUniform1f(lit_.Uniform("uShadowTexel"), shadowTexel_);
    // Unit 1 matches the value given to uShadow; unit 0 is left to the batches' own textures.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The engine's meshes wind clockwise seen from outside (a left-handed world).
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    DrawBatches(opaque, true, true);
    DrawOutlines(opaque, viewProjection, width, height);
    glDisable(GL_CULL_FACE);
    // The sky writes no depth, so it cannot hide the transparent objects drawn after it.
    glDepthMask(GL_FALSE);
    drawSky();
    glDepthMask(GL_TRUE);
    if (!transparent.empty()) {
        // The sky pass switched programs. The lit program's uniforms kept their values, so only
        // the switch is needed.
        lit_.Use();
        glEnable(GL_BLEND);
        // Alpha is accumulated as coverage, apart from colour: 0.5 over 0.5 gives 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent objects are still tested against opaque depth but write none, so they do not
        // cut holes in one another.
        glDepthMask(GL_FALSE);
        DrawBatches(transparent, true, true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    // Dropped batches keep their capacity; released meshes and textures go now and then.
    auto release = [](std::vector<Batch>& list, std::size_t used) {
        for (std::size_t i = used; i < list.size(); ++i) {
            list[i].mesh.reset();
            list[i].texture.reset();
        }
    };
    // Slots beyond the used count still hold references from earlier frames. Letting go of them
    // allows the engine's objects to die, which the cache must see before it can free their GPU
    // copies.
    release(opaque_, opaqueUsed_);
    release(transparent_, transparentUsed_);
    if (++frames_ % 120 == 0) cache_->Collect();
}

}  // namespace platform::sdl
