#pragma once

#include <string>

#include "engine/core/Result.h"
#include "platform/sdl/Gl.h"

namespace platform::sdl {

// A linked GLSL program; the program object is deleted with it.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; the error names the failing stage and carries the driver's log.
    engine::Status Build(const char* vertexSource, const char* fragmentSource);

    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void Use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
};

}  // namespace platform::sdl
