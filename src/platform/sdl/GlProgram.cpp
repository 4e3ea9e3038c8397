/*
 * Turns a pair of shader sources into a linked program. Build compiles each stage through Compile,
 * links them and reports the first step that fails with the text InfoLog fetches from the driver.
 */
#include "platform/sdl/GlProgram.h"

#include <vector>

namespace platform::sdl {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero; at least one zero byte is kept, so an empty log
    // still reads as a valid string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

engine::Result<GLuint> Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    // The header is passed as a separate first string because GLSL wants #version before any other
    // code.
    const char* parts[] = {kShaderHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        return engine::Result<GLuint>::Failure(
            std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

engine::Status GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    auto vs = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vs) return engine::Status::Failure(vs.error());
    auto fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        // The vertex stage has already compiled, so it must be released here.
        glDeleteShader(*vs);
        return engine::Status::Failure(fs.error());
    }
    id_ = glCreateProgram();
    glAttachShader(id_, *vs);
    glAttachShader(id_, *fs);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion, and goes when the program does.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    // id_ keeps the failed program, which the destructor then deletes.
    if (!ok) return engine::Status::Failure("link: " + InfoLog(id_, true));
    return {};
}

}  // namespace platform::sdl
