// The window's drawing code on WebGL 2 (check.html?program=renderer-check, in headless Chromium):
// the scene renderer's programs and shadow map and the interface's program, made as the window
// makes them, without a GL error. Prints one line a check and "N passed, N failed".
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GpuCache.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/UIShaders.h"

int main() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) {
        std::printf("FAILED a WebGL 2 context: %d\n", static_cast<int>(context));
        return 1;
    }
    emscripten_webgl_make_context_current(context);

    int passed = 0, failed = 0;
    auto check = [&](const char* name, const engine::Status& status) {
        std::printf("%s %s%s\n", status ? "passed" : "FAILED", name,
                    status ? "" : (": " + status.error()).c_str());
        (status ? passed : failed)++;
    };
    platform::sdl::GpuCache cache;
    platform::sdl::SceneRenderer scene;
    check("the scene renderer's programs and shadow map", scene.Init(cache));
    platform::sdl::GlProgram ui;
    check("the interface's program",
          ui.Build(platform::sdl::shaders::kUIVertex, platform::sdl::shaders::kUIFragment));
    const GLenum error = glGetError();
    check("no GL error", error == GL_NO_ERROR ? engine::Status()
                                              : engine::Status::Failure("error " + std::to_string(error)));
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
