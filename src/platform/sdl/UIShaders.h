#pragma once

namespace platform::sdl::shaders {

// Interface quads in screen pixels. Mode 0 tints a picture (white for plain rectangles), mode 1
// uses the glyph atlas's one channel as coverage. A positive radius rounds the quad's rectangle:
// `local` is the pixel's offset from the rectangle's centre and `half` its half size, and the
// signed distance to the rounded outline gives about one pixel of smooth edge.
inline constexpr const char* kUIVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec2 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out vec2 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vParams = aParams;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUIFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in vec2 vParams;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 c = vColor;
    if (vParams.y < 0.5) c *= t; else c.a *= t.r;
    float r = vParams.x;
    if (r > 0.0) {
        vec2 q = abs(vLocal) - (vHalf - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = c;
}
)";

}  // namespace platform::sdl::shaders
