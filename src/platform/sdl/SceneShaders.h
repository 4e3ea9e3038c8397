#pragma once

namespace platform::sdl::shaders {

// Lit, textured meshes drawn instanced: attributes 3 to 6 are the instance's model matrix. The
// normal goes through the model's rotation with the scale divided out twice (the inverse transpose
// of rotation × scale), which holds for the translate-rotate-scale matrices of the scene.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-12)));
    vWorld = world.xyz;
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    gl_Position = uViewProjection * world;
}
)";

// One directional light with a shadow map, a sky-and-ground ambient term, a little specular
// highlight and the material's emission. The shadow is looked up a texel and a half along the
// normal (so that a surface does not shadow itself: no acne, also on thin banknotes) and filtered
// over 3 × 3 hardware-compared taps, for soft edges instead of blocky ones.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadow;
uniform mat4 uLightViewProjection;
uniform float uShadowTexel;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
out vec4 fragColor;
float Lit(vec3 n) {
    vec4 light = uLightViewProjection * vec4(vWorld + n * uShadowTexel * 1.5, 1.0);
    vec3 p = light.xyz / light.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) sum += texture(uShadow, vec3(p.xy + vec2(x, y) * texel, p.z - 0.0005));
    return sum / 9.0;
}
void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    float lit = diffuse > 0.0 ? Lit(n) : 0.0;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 view = normalize(uCameraPosition - vWorld);
    float specular = pow(max(dot(n, normalize(toLight + view)), 0.0), 48.0) * 0.25 * lit;
    vec3 color = albedo.rgb * (ambient + uLightColor * diffuse * lit) + uLightColor * specular + uEmission;
    fragColor = vec4(color, albedo.a);
}
)";

// A silhouette outline: the mesh's vertices pushed out along the normal as seen on screen, by the
// same number of pixels at any distance.
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    mat3 m = mat3(aModel);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 normal = m * (aNormal / max(scale2, vec3(1e-12)));
    vec4 clip = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vec2 onScreen = (uViewProjection * vec4(normal, 0.0)).xy;
    if (dot(onScreen, onScreen) > 1e-12) clip.xy += normalize(onScreen) * uWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

inline constexpr const char* kOutlineFragment = R"(
uniform vec3 uColor;
out vec4 fragColor;
void main() { fragColor = vec4(uColor, 1.0); }
)";

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(
void main() {}
)";

// The backdrop: a vertical gradient from one triangle made in the shader, at the far plane, drawn
// after the scene so that only the pixels nothing covers are shaded.
inline constexpr const char* kSkyVertex = R"(
out float vHeight;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, vHeight)), 1.0); }
)";

}  // namespace platform::sdl::shaders
