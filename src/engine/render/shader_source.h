#pragma once

#include <string>
#include <string_view>

#include "engine/render/property_block.h"

namespace engine {

/// Materials are drawn in the order of their queues. Above kLastOpaqueQueue, far things come before near ones.
constexpr int kOpaqueQueue = 2000;
constexpr int kLastOpaqueQueue = 2500;
constexpr int kTransparentQueue = 3000;

enum class BlendMode : std::uint8_t { Off, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode : std::uint8_t { Back, Front, Off };

/// The fixed steps around a shader's two programs.
struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;

    /// Whether a camera lets only one of the triangles with this setting touch a pixel, as flattened shadows need.
    bool oncePerPixel = false;

    bool operator==(const RenderState&) const = default;
};

/// A shader's text (docs/formats/shader.md), taken apart.
struct ShaderSource {
    std::string name;
    int queue = kOpaqueQueue;

    /// The level of detail that the shader needs to run in full.
    int detail = 0;
    RenderState state;
    PropertyBlock defaults;

    /// GLSL for both stages, and for each.
    std::string common;
    std::string vertex;
    std::string fragment;
};

/// Throws FormatError for a bad directive or default, or an unknown snippet. The GLSL itself is not looked at.
[[nodiscard]] ShaderSource ParseShader(std::string_view text);

/// Offers `text` to later shaders as `#include "name"`.
void RegisterShaderSnippet(std::string name, std::string text);

}  // namespace engine
