/*
 * Rescales a picture by drawing it as a textured quad into an offscreen framebuffer of the wanted
 * size and reading the pixels back. Init builds the shader program and has to succeed before Draw
 * is called. Draw first records the caller's GL state, then creates its temporary objects, draws,
 * and copies the result into a new texture object. Both the record and the temporaries are scope
 * objects, so the early failure returns clean up in the same way as success does.
 */
#include "platform/sdl/GpuTextureScaler.h"

#include <array>
#include <vector>

namespace platform::sdl {
namespace {

// One quad over the whole target from four vertices made in the shader; texture corner (0,0) on
// the target's corner (0,0), and so on round.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Samples the source once per target pixel; the filtering comes from the texture's own parameters.
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

// The GL state the drawing changes, put back when it is done.
class SavedState {
public:
    SavedState() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
        glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao_);
        // The caller's unit must be read before unit 0 is selected on the next line, or the
        // restore would put back unit 0 instead. The 2D binding belongs to the active unit, so the
        // one recorded below is that of unit 0.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit_);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        glGetIntegerv(GL_PACK_ALIGNMENT, &pack_);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack_);
        blend_ = glIsEnabled(GL_BLEND);
        depth_ = glIsEnabled(GL_DEPTH_TEST);
        cull_ = glIsEnabled(GL_CULL_FACE);
        scissor_ = glIsEnabled(GL_SCISSOR_TEST);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear_.data());
    }
    ~SavedState() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glUseProgram(static_cast<GLuint>(program_));
        glBindVertexArray(static_cast<GLuint>(vao_));
        // Runs while unit 0 is still active, as Draw leaves it, so the binding returns to the unit
        // it was read from. Only then is the caller's unit selected again.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
        glActiveTexture(static_cast<GLenum>(unit_));
        glPixelStorei(GL_PACK_ALIGNMENT, pack_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, unpack_);
        Enable(GL_BLEND, blend_);
        Enable(GL_DEPTH_TEST, depth_);
        Enable(GL_CULL_FACE, cull_);
        Enable(GL_SCISSOR_TEST, scissor_);
        glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    static void Enable(GLenum what, GLboolean on) { on ? glEnable(what) : glDisable(what); }

    GLint draw_ = 0, read_ = 0, program_ = 0, vao_ = 0, unit_ = 0, texture_ = 0, pack_ = 4, unpack_ = 4;
    std::array<GLint, 4> viewport_{};
    std::array<GLfloat, 4> clear_{};
    GLboolean blend_ = GL_FALSE, depth_ = GL_FALSE, cull_ = GL_FALSE, scissor_ = GL_FALSE;
};

// The temporary objects of one drawing, deleted when it ends.
struct Target {
    // Names stay 0 until they are generated, and glDelete calls ignore 0, so a drawing that stops
    // halfway can still be torn down.
    GLuint framebuffer = 0, colour = 0, depth = 0, source = 0, vao = 0;
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &colour);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &source);
        glDeleteVertexArrays(1, &vao);
    }
};

// Leaves `id` bound on the active unit. Null `pixels` only reserve storage, which is how the
// render target is made. Clamping keeps linear filtering at the border from mixing in the opposite
// edge, and a maximum level of 0 makes the texture complete with its single level.
void Texture(GLuint id, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

}  // namespace

engine::Status GpuTextureScaler::Init() {
    return program_.Build(kVertex, kFragment);
}

engine::Result<engine::Texture2D> GpuTextureScaler::Draw(const engine::Texture2D& source, int width,
                                                         int height) {
    using R = engine::Result<engine::Texture2D>;
    // Declared before the target so that it is destroyed after it: deleting bound objects resets
    // their bindings to 0, and the restore then has the last word.
    SavedState saved;
    // Discards errors left by earlier GL calls, so that the check after the read-back reports only
    // this drawing.
    while (glGetError() != GL_NO_ERROR) {
    }
    Target t;
    // Rows are packed without padding on both transfers. With a caller's alignment of 8, a picture
    // 3 pixels wide would have its 12-byte rows read as 16 bytes each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGenTextures(1, &t.source);
    Texture(t.source, source.width(), source.height(), source.pixels().data());
    glGenTextures(1, &t.colour);
    Texture(t.colour, width, height, nullptr);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return R::Failure("the rescaling target is incomplete");

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // The colour target was the last texture bound, so the source has to be bound again; sampling
    // the texture being drawn into is undefined.
    glBindTexture(GL_TEXTURE_2D, t.source);
    // The vertex array has no attributes, since the shader works from gl_VertexID, but a core
    // profile refuses to draw without one bound.
    glGenVertexArrays(1, &t.vao);
    glBindVertexArray(t.vao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // No flip is needed: the source's first row sits at texture coordinate 0, is drawn at the
    // bottom of the target, and glReadPixels returns the bottom row first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) return R::Failure("the rescaled picture cannot be read back");
    return engine::Texture2D(width, height, std::move(pixels), source.name());
}

}  // namespace platform::sdl
