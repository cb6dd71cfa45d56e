/*
 * Holds the GLSL of the player's body parts as text and hands it to the engine. One shared snippet
 * supplies the common textures, the decal helpers and the lighting; each part's source includes it
 * by name and adds a main that picks the surface colour and passes it through Shade. Jersey,
 * shorts and hair have sources of their own, while the remaining parts share one body and differ
 * only in name.
 */
#include "matchview/players/player_shaders.h"

#include <string_view>

#include "engine/render/shader.h"
#include "engine/render/shader_source.h"

namespace Game {
namespace {

// What every part shares: a diffuse texture darkened by its occlusion, lit by the scene and its environment. Players
// are opaque, so alpha is never read for colour.
constexpr std::string_view kPlayerSurface = R"glsl(
#include "lighting"

#pragma fragment
uniform sampler2D _MainTex = white;
uniform sampler2D _occlusionMap = white;
uniform sampler2D _coeffMap = grey;
uniform samplerCube _envDiffuseTexture;

/// A decal laid over `area` (min x, min y, max x, max y) of the part's second coordinates; clear outside it.
vec4 Decal(sampler2D decal, vec2 uv, vec4 area) {
    vec2 inside = (uv - area.xy) / (area.zw - area.xy);
    if (any(lessThan(inside, vec2(0.0))) || any(greaterThan(inside, vec2(1.0)))) return vec4(0.0);
    return texture(decal, inside);
}

/// A number over `area`: a single digit in its middle half, else the tens on the left and the units on the right.
vec4 Number(sampler2D tens, sampler2D units, vec2 uv, vec4 area, float oneDigit) {
    float middle = (area.x + area.z) * 0.5;
    float quarter = (area.z - area.x) * 0.25;
    if (oneDigit > 0.5) return Decal(units, uv, vec4(middle - quarter, area.y, middle + quarter, area.w));
    vec4 left = Decal(tens, uv, vec4(area.xy, middle, area.w));
    vec4 right = Decal(units, uv, vec4(middle, area.y, area.zw));
    return left.a >= right.a ? left : right;
}

vec3 Shade(vec3 albedo) {
    vec3 normal = normalize(vNormal);
    float occlusion = texture(_occlusionMap, vUv).r;
    float sheen = texture(_coeffMap, vUv).g;
    vec3 environment = texture(_envDiffuseTexture, normal).rgb;
    return albedo * occlusion * (Lighting(vPosition, normal) + 0.25 * environment) +
           0.15 * sheen * Highlight(vPosition, normal, 24.0);
}
)glsl";

// The decal areas do not overlap: name and number are split by height, and the crest lies beyond x
// = 2, so the order of the mixes does not change the result. With _Number_Switch above 0.5 only
// the units texture is read, between x = 0.28 and 0.72 (middle 0.5, quarter 0.22); otherwise tens
// and units meet at 0.5.
constexpr std::string_view kJersey = R"glsl(
#pragma name "ZornTech/jersey"
#include "zorn_player"

#pragma fragment

uniform sampler2D _jerseyNumberShirt_Tens = clear;
uniform sampler2D _jerseyNumberShirt_Units = clear;
uniform sampler2D _jersey_nameBound = clear;
uniform sampler2D _jersey_decalBounds = clear;
uniform float _Number_Switch;

void main() {
    vec3 cloth = texture(_MainTex, vUv).rgb;
    // The back carries the name above the number; a single digit stands in the middle.
    vec4 name = Decal(_jersey_nameBound, vUv2, vec4(0.0, 0.72, 1.0, 1.0));
    vec4 number = Number(_jerseyNumberShirt_Tens, _jerseyNumberShirt_Units, vUv2, vec4(0.06, 0.05, 0.94, 0.68),
                         _Number_Switch);
    vec4 crest = Decal(_jersey_decalBounds, vUv2, vec4(2.0, 0.4, 2.3, 0.7));
    cloth = mix(cloth, name.rgb, name.a);
    cloth = mix(cloth, number.rgb, number.a);
    cloth = mix(cloth, crest.rgb, crest.a);
    fragColor = vec4(Shade(cloth), 1.0);
}
)glsl";

// The number fills the whole unit square, so a single digit spans x from 0.25 to 0.75 at full
// height. Its digit textures have other names than the shirt's and must be set separately.
constexpr std::string_view kShorts = R"glsl(
#pragma name "ZornTech/shorts"
#include "zorn_player"

#pragma fragment

uniform sampler2D _jerseyNumberShorts_Tens = clear;
uniform sampler2D _jerseyNumberShorts_Units = clear;
uniform float _Number_Switch;

void main() {
    vec3 cloth = texture(_MainTex, vUv).rgb;
    vec4 number = Number(_jerseyNumberShorts_Tens, _jerseyNumberShorts_Units, vUv2, vec4(0.0, 0.0, 1.0, 1.0),
                         _Number_Switch);
    cloth = mix(cloth, number.rgb, number.a);
    fragColor = vec4(Shade(cloth), 1.0);
}
)glsl";

// The strands scale the colour from 0.45 at 0 to 1.2 at 1, so a channel of 0.5 runs from 0.225 to
// 0.6 before lighting. Black hair stays black here and shows only the sheen that Shade adds.
constexpr std::string_view kHair = R"glsl(
#pragma name "ZornTech/hairlod"
#include "zorn_player"

#pragma fragment

uniform vec4 _HairColor = vec4(0.0, 0.0, 0.0, 1.0);

void main() {
    // The hair texture holds strands in grey; the colour is the player's.
    float strands = texture(_MainTex, vUv).r;
    fragColor = vec4(Shade(_HairColor.rgb * (0.45 + 0.75 * strands)), 1.0);
}
)glsl";

/// The parts that show their texture as it is.
constexpr std::string_view kPlainParts[] = {"ZornTech/arms", "ZornTech/bodyshoelod", "ZornTech/bodysocklod",
                                            "ZornTech/eyeslod", "ZornTech/headlod"};

// Carries no name line; RegisterPlayerShaders puts one in front for each plain part.
constexpr std::string_view kPlainBody = R"glsl(
#include "zorn_player"

#pragma fragment

void main() { fragColor = vec4(Shade(texture(_MainTex, vUv).rgb), 1.0); }
)glsl";

}  // namespace

void RegisterPlayerShaders() {
    // Comes first, so that the include name exists before any source that uses it is registered.
    engine::RegisterShaderSnippet("zorn_player", std::string(kPlayerSurface));
    for (const auto text : {kJersey, kShorts, kHair}) engine::Shader::Register(text);
    for (const auto name : kPlainParts)
        engine::Shader::Register("#pragma name \"" + std::string(name) + "\"\n" + std::string(kPlainBody));
}

}  // namespace Game
