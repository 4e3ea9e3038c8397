#pragma once

// OpenGL 3.3 core through epoxy on the desktop; OpenGL ES 3.0 (WebGL 2) in the browser. The code
// keeps to what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform::sdl {

// The first lines of every shader: the language version, and in the browser the precision that
// GLSL ES leaves to the shader (highp, as the desktop's GLSL computes).
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace platform::sdl
