/*
 * Holds the built-in shader sources as constants and hands out views of them, which stay valid for
 * the whole run. The texts build on one another through `#include`: "surface" writes the varyings,
 * "tinted" reads them to find the colour, and "transparent" adds the state for blending. Keywords
 * such as SKINNED, SHADOWED and CUTOUT switch parts in or out at compile time. Varyings and
 * uniforms are matched by name across the texts, so renaming one means changing its users too.
 */
#include "engine/render/builtin_shaders.h"

#include <array>

namespace engine {
namespace {

// GLSL ES gives floats in fragment shaders and sampler2DShadow no default precision, so code that
// uses them does not compile without these statements.
constexpr std::string_view kCommonPrelude = R"glsl(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp samplerCube;
precision highp sampler2DShadow;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uViewportSize;
uniform float uTime;
)glsl";

// A bone is stored as three rows of four floats, 48 bytes in std140, so that 256 of them take
// 12288; the transpose turns the blended rows back into a mat4x3. The sign in WorldNormal undoes
// mirroring: under a scale of (-1, 1, 1) the cofactors turn the normal (0, 1, 0) into (0, -1, 0),
// and the sign of -1 turns it back.
constexpr std::string_view kVertexPrelude = R"glsl(
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aColor;

#ifdef SKINNED
layout(location = 6) in vec4 aBones;
layout(location = 7) in vec4 aWeights;
layout(std140) uniform Bones { mat3x4 uBones[256]; };

mat4x3 ObjectToWorld() {
    ivec4 bones = ivec4(aBones);
    return transpose(uBones[bones.x] * aWeights.x + uBones[bones.y] * aWeights.y +
                     uBones[bones.z] * aWeights.z + uBones[bones.w] * aWeights.w);
}
#else
mat4x3 ObjectToWorld() { return mat4x3(uModel); }
#endif

vec3 WorldPosition() { return ObjectToWorld() * vec4(aPosition, 1.0); }
vec3 WorldTangent() { return normalize(ObjectToWorld() * vec4(aTangent.xyz, 0.0)); }

// The cofactors keep a normal upright under uneven scale, and cost less than an inverse.
vec3 WorldNormal() {
    mat4x3 m = ObjectToWorld();
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * aNormal) * sign(dot(m[0], cofactors[0]));
}

vec4 ToClip(vec3 world) { return uViewProjection * vec4(world, 1.0); }
)glsl";

// `varying` means `out` in the vertex prelude and `in` here, so that one declaration in a snippet
// serves both stages.
constexpr std::string_view kFragmentPrelude = R"glsl(
#define varying in
out vec4 fragColor;
)glsl";

// Tiling holds the scale in xy and the offset in zw: a coordinate of 0.5 with scale 2 and offset
// 0.25 becomes 1.25. The second set of coordinates stays untiled, because the lightmap applies a
// tiling of its own and lines measure their edges by it.
constexpr std::string_view kSurface = R"glsl(
varying vec3 vPosition;
varying vec3 vNormal;
varying vec3 vTangent;
varying vec2 vUv;
varying vec2 vUv2;
varying vec4 vColor;

#pragma vertex
uniform vec4 _MainTexTiling = vec4(1.0, 1.0, 0.0, 0.0);

void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vTangent = WorldTangent();
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw;
    vUv2 = aUv2;
    vColor = aColor;
    gl_Position = ToClip(vPosition);
}
)glsl";

// Shadows fade out over the last tenth before the border of the map: at 0.975 across it
// `fromMiddle` is 0.95, so half the strength is left, and beyond the border the light is full.
// Highlight scales by the angle to the light, reaching full strength at a cosine of 0.25, so that
// faces turned away show no gloss.
constexpr std::string_view kLighting = R"glsl(
#pragma fragment
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;

#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform vec2 uShadowBiasAndStrength;

float Sunlight(vec3 position, vec3 normal) {
    vec3 place = (uWorldToShadow * vec4(position + (normal + uToLight) * uShadowBiasAndStrength.x, 1.0)).xyz;
    vec3 fromMiddle = abs(place * 2.0 - 1.0);
    float inside = 1.0 - smoothstep(0.9, 1.0, max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)));
    return mix(1.0, texture(uShadowMap, place), inside * uShadowBiasAndStrength.y);
}
#else
float Sunlight(vec3 position, vec3 normal) { return 1.0; }
#endif

vec3 Ambient(vec3 normal) { return mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5); }

vec3 Lighting(vec3 position, vec3 normal) {
    return Ambient(normal) + uLightColor * max(dot(normal, uToLight), 0.0) * Sunlight(position, normal);
}

vec3 Highlight(vec3 position, vec3 normal, float sharpness) {
    vec3 halfway = normalize(uToLight + normalize(uCameraPosition - position));
    float facing = clamp(dot(normal, uToLight) * 4.0, 0.0, 1.0);
    return uLightColor * pow(max(dot(normal, halfway), 0.0), sharpness) * facing * Sunlight(position, normal);
}
)glsl";

// The cutoff is tested against the product of all three alphas: 0.8 from the texture and 0.5 from
// `_Color` give 0.4, which the default of 0.5 discards.
constexpr std::string_view kTinted = R"glsl(
#include "surface"
#pragma fragment
uniform sampler2D _MainTex = white;
uniform vec4 _Color = vec4(1.0);
uniform float _Cutoff = 0.5;

vec4 TintedColor() {
    vec4 color = texture(_MainTex, vUv) * vColor * _Color;
#ifdef CUTOUT
    if (color.a < _Cutoff) discard;
#endif
    return color;
}
)glsl";

// Gives the distance as a fraction of the far plane. With near 1 and far 100, a stored depth of
// 0.5 means 100 / 50.5 = 1.98 in perspective, hence about 0.02, but 50.5 and hence 0.505 in an
// orthographic view, whose depth is linear.
constexpr std::string_view kDepth = R"glsl(
#pragma fragment
uniform sampler2D uCameraDepth;
uniform vec3 uCameraRange;  // near, far, and 1 if orthographic

float SceneDepth(vec2 uv) {
    float near = uCameraRange.x, far = uCameraRange.y, depth = texture(uCameraDepth, uv).r;
    return mix(near * far / mix(far, near, depth), mix(near, far, depth), uCameraRange.z) / far;
}
)glsl";

// Writes an alpha of 1 whatever the texture holds; alpha matters here only to CUTOUT.
constexpr std::string_view kUnlit = R"glsl(
#pragma name "Unlit"
#include "tinted"
#pragma fragment
void main() { fragColor = vec4(TintedColor().rgb, 1.0); }
)glsl";

// A lightmap replaces the ambient light and the sun together, shadows included, while the
// highlight is still worked out from the live light. `_Emission` is added after the light and so
// shows in the dark.
constexpr std::string_view kLit = R"glsl(
#pragma name "Lit"
#pragma detail 200
#include "tinted"
#include "lighting"
#pragma fragment
uniform vec3 _Emission = vec3(0.0);
uniform float _Gloss = 0.4;
uniform float _Sharpness = 32.0;
uniform sampler2D uLightmap;
uniform vec4 uLightmapTiling;

void main() {
    vec3 normal = normalize(vNormal);
#ifdef LIGHTMAPPED
    vec3 light = texture(uLightmap, vUv2 * uLightmapTiling.xy + uLightmapTiling.zw).rgb;
#else
    vec3 light = Lighting(vPosition, normal);
#endif
    vec3 color = TintedColor().rgb * light + _Emission;
#if defined(GLOSSY) && !defined(LOW_DETAIL)
    color += Highlight(vPosition, normal, _Sharpness) * _Gloss;
#endif
    fragColor = vec4(color, 1.0);
}
)glsl";

constexpr std::string_view kTransparent = R"glsl(
#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#include "tinted"
)glsl";

constexpr std::string_view kSprite = R"glsl(
#pragma name "Sprite"
#include "transparent"
#pragma fragment
void main() { fragColor = TintedColor(); }
)glsl";

// The blend is named after the include, because "transparent" names alpha blending itself and the
// later line has to win.
constexpr std::string_view kAdditive = R"glsl(
#pragma name "Additive"
#include "transparent"
#pragma blend additive
#pragma fragment
void main() { fragColor = TintedColor(); }
)glsl";

constexpr std::string_view kLine = R"glsl(
#pragma name "Line"
#include "transparent"
#pragma fragment
void main() {
    float toEdge = min(vUv2.y, 1.0 - vUv2.y) / max(fwidth(vUv2.y), 1e-6);
    fragColor = TintedColor() * vec4(1.0, 1.0, 1.0, min(toEdge + 0.5, 1.0));
}
)glsl";

constexpr std::string_view kInterface = R"glsl(
#pragma name "UI/Unlit/Transparent"
#include "transparent"
#pragma fragment
void main() { fragColor = TintedColor(); }
)glsl";

// EXACT fetches by whole texel, past any filtering or wrapping. The other branch, for a texture 4
// texels wide, holds the coordinate within 0.125 to 0.875.
constexpr std::string_view kCopy = R"glsl(
#pragma name "Copy"
#pragma fragment
uniform sampler2D _MainTex = clear;
uniform vec2 _Shift;

void main() {
#ifdef EXACT
    fragColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy + _Shift), 0);
#else
    // Held inside the outer texels' centres, so that a repeating texture does not bleed around its edges.
    vec2 margin = 0.5 / vec2(textureSize(_MainTex, 0));
    fragColor = texture(_MainTex, clamp(vUv, margin, 1.0 - margin));
#endif
}
)glsl";

// A z of -1 is the near plane only where w is 1, so the clamp counts on an orthographic view from
// the light.
constexpr std::string_view kShadowCaster = R"glsl(
#pragma name "ShadowCaster"
#pragma cull off
#pragma vertex
void main() {
    gl_Position = ToClip(WorldPosition());
    // What lies nearer to the light than the map reaches still casts its shadow.
    gl_Position.z = max(gl_Position.z, -1.0);
}
#pragma fragment
void main() { fragColor = vec4(0.0); }
)glsl";

// Has no vertex section, so "surface" stands in and supplies `vColor`.
constexpr std::string_view kDebug = R"glsl(
#pragma name "Debug"
#pragma blend alpha
#pragma depth_test off
#pragma depth_write off
#pragma fragment
void main() { fragColor = vColor; }
)glsl";

// The names are those that the `#include` lines above use. The count is written out and must grow
// with the list.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSnippets{{
    {kSurfaceSnippet, kSurface},
    {"lighting", kLighting},
    {"tinted", kTinted},
    {"transparent", kTransparent},
    {"depth", kDepth},
}};

// A shader missing from this list cannot be found by name, even if its text is defined above.
constexpr std::array kShaders{kUnlit, kLit, kSprite, kAdditive, kLine, kInterface};

}  // namespace

std::string_view CommonPrelude() { return kCommonPrelude; }
std::string_view VertexPrelude() { return kVertexPrelude; }
std::string_view FragmentPrelude() { return kFragmentPrelude; }
std::span<const std::pair<std::string_view, std::string_view>> BuiltinSnippets() { return kSnippets; }
std::span<const std::string_view> BuiltinShaders() { return kShaders; }
std::string_view CopyShader() { return kCopy; }
std::string_view ShadowCasterShader() { return kShadowCaster; }
std::string_view DebugShader() { return kDebug; }

}  // namespace engine
