#include "presentation/render_features/shaders.h"

#include "engine/render/shader.h"

namespace Game {
namespace {

// Shades what the camera shows where a cloud of the drifting texture hides the sun. The far-plane corner rays
// (rows of _ViewPortRay), scaled by the depth, lead from the camera to each pixel's place in the world; the texture is
// laid over the ground, one repeat every _WorldSize × _Scale units, moving by the speed in units a second. Its red
// channel is the cloud's density, and a full cloud tints the ground by _Color.
constexpr std::string_view kCloudShadow = R"glsl(
#pragma name "Zarv/Environment/Cloud_Shadow"
#include "depth"
#pragma fragment
uniform sampler2D _MainTex = black;
uniform sampler2D _CloudTex = black;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _StartXYSpeedXY = vec4(5.0, 5.0, 0.0, 0.0);
uniform float _Scale = 0.1;
uniform float _WorldSize = 200.0;
uniform mat4 _ViewPortRay;

void main() {
    vec4 color = texture(_MainTex, vUv);
    float depth = SceneDepth(vUv);
    mat4 corners = transpose(_ViewPortRay);
    vec3 ray = mix(mix(corners[0].xyz, corners[3].xyz, vUv.x), mix(corners[1].xyz, corners[2].xyz, vUv.x), vUv.y);
    vec3 world = uCameraPosition + ray * depth;
    vec2 place = (world.xz + _StartXYSpeedXY.xy + _StartXYSpeedXY.zw * uTime) / max(_WorldSize * _Scale, 1e-4);
    // Nothing was drawn at the far plane: the sky casts no shadow on itself.
    float density = depth < 0.9999 ? texture(_CloudTex, place).r : 0.0;
    fragColor = vec4(color.rgb * mix(vec3(1.0), _Color.rgb, density), color.a);
}
)glsl";

// Flattens the body onto the plane _ShadowPlane (normal, height) along _ShadowProjDir, and fades the shadow with the
// distance from the body's feet at _WorldPos. Of overlapping triangles only the first darkens a pixel.
constexpr std::string_view kPlanarShadow = R"glsl(
#pragma name "Zarv/Environment/PlanarShadow"
#pragma queue 2450
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma once_per_pixel on
varying vec3 vShadow;

#pragma vertex
uniform vec4 _ShadowPlane = vec4(0.0, 1.0, 0.0, 0.1);
uniform vec4 _ShadowProjDir = vec4(0.0, -1.0, 0.0, 0.0);

void main() {
    vec3 position = WorldPosition();
    vec3 normal = normalize(_ShadowPlane.xyz);
    vec3 along = normalize(_ShadowProjDir.xyz);
    float facing = dot(normal, along);
    // A light that grazes the plane would throw the shadow to infinity.
    facing = min(facing, -1e-3);
    vShadow = position + along * ((_ShadowPlane.w - dot(normal, position)) / facing);
    gl_Position = ToClip(vShadow);
}

#pragma fragment
uniform vec4 _WorldPos;
uniform vec4 _ShadowColor = vec4(0.0, 0.0, 0.0, 1.0);
uniform vec4 _ShadowFadeParams = vec4(0.0, 1.5, 0.7, 0.0);
uniform float _ShadowFalloff = 1.35;
uniform float _ShadowInvLen = 0.25;

void main() {
    float reach = clamp(distance(vShadow, _WorldPos.xyz) * _ShadowInvLen, 0.0, 1.0);
    float strength = pow(1.0 - reach, _ShadowFalloff) * _ShadowFadeParams.z;
    fragColor = vec4(_ShadowColor.rgb, _ShadowColor.a * strength);
}
)glsl";

}  // namespace

void RegisterRenderFeatureShaders() {
    engine::Shader::Register(kCloudShadow);
    engine::Shader::Register(kPlanarShadow);
}

}  // namespace Game
