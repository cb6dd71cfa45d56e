/*
 * Holds the interface's shader sources as text and hands them to the engine. The grey formula is a
 * snippet of its own that three of the four shaders include by name, so a change to its weights
 * reaches all three; it is registered ahead of them.
 */
#include "presentation/ui/interface_shaders.h"

#include "engine/render/shader.h"

namespace Game {
namespace {

// The weights of the eye's sensitivity to red, green and blue.
constexpr std::string_view kGrey = R"glsl(
#pragma fragment
vec3 Grey(vec3 color) { return vec3(dot(color, vec3(0.299, 0.587, 0.114))); }
)glsl";

// Pure red has a grey of 0.299, so a darkness of 0.5 draws it at 0.1495; alpha stays as it was.
constexpr std::string_view kDefaultGray = R"glsl(
#pragma name "Zorn/GUI/Default_Gray"
#include "transparent"
#include "grey"
#pragma fragment
uniform float _Darkness = 1.0;

void main() {
    vec4 color = TintedColor();
#ifdef UI_GRAY
    color.rgb = Grey(color.rgb) * _Darkness;
#endif
    fragColor = color;
}
)glsl";

constexpr std::string_view kUiGray = R"glsl(
#pragma name "Custom/UI-Gray"
#include "transparent"
#include "grey"
#pragma fragment
void main() {
    vec4 color = TintedColor();
    fragColor = vec4(Grey(color.rgb), color.a);
}
)glsl";

// The lower edges belong to the rectangle and the upper ones do not, so a rectangle without area
// discards every pixel before the division by its size. With x from 0.25 to 0.75, a target x of
// 0.5 reads the source at (0.5 - 0.25) / 0.5 = 0.5.
constexpr std::string_view kIconRender = R"glsl(
#pragma name "RenderTexture/IconRender"
#pragma cull off
#pragma depth_test off
#pragma depth_write off
#include "surface"
#include "grey"
#pragma fragment
uniform sampler2D _MainTex = clear;
uniform vec4 _DrawRect = vec4(0.0, 0.0, 1.0, 1.0);
uniform float _IsGray = 0.0;

void main() {
    if (any(lessThan(vUv, _DrawRect.xy)) || any(greaterThanEqual(vUv, _DrawRect.zw))) discard;
    vec4 color = texture(_MainTex, (vUv - _DrawRect.xy) / (_DrawRect.zw - _DrawRect.xy));
    fragColor = _IsGray > 0.5 ? vec4(Grey(color.rgb), color.a) : color;
}
)glsl";

// The default has its bottom at 9999 and its top at -9999, so an effect is drawn whole until a
// real rectangle is set.
constexpr std::string_view kClippedParticle = R"glsl(
#pragma name "Zorn/Particles/UIClip"
#include "transparent"
#pragma fragment
uniform vec4 _MyClip = vec4(-9999.0, 9999.0, 9999.0, -9999.0);

void main() {
    bool clips = _MyClip.x <= _MyClip.z && _MyClip.y <= _MyClip.w;
    if (clips && (vPosition.x < _MyClip.x || vPosition.x > _MyClip.z || vPosition.y < _MyClip.y ||
                  vPosition.y > _MyClip.w)) {
        discard;
    }
    fragColor = TintedColor();
}
)glsl";

}  // namespace

void RegisterInterfaceShaders() {
    engine::RegisterShaderSnippet("grey", std::string(kGrey));
    for (const auto text : {kDefaultGray, kUiGray, kIconRender, kClippedParticle}) engine::Shader::Register(text);
}

}  // namespace Game
