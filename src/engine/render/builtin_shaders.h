#pragma once

#include <span>
#include <string_view>
#include <utility>

/// The GLSL that the engine brings; docs/formats/shader.md describes it to those who write shaders.
namespace engine {

/// What comes before every shader's own code.
[[nodiscard]] std::string_view CommonPrelude();
[[nodiscard]] std::string_view VertexPrelude();
[[nodiscard]] std::string_view FragmentPrelude();

/// The snippet that stands in for a missing vertex section.
constexpr std::string_view kSurfaceSnippet = "surface";

/// Names and texts.
[[nodiscard]] std::span<const std::pair<std::string_view, std::string_view>> BuiltinSnippets();

/// Those that Shader::Find knows.
[[nodiscard]] std::span<const std::string_view> BuiltinShaders();

/// Those that only the renderer uses.
[[nodiscard]] std::string_view CopyShader();
[[nodiscard]] std::string_view ShadowCasterShader();
[[nodiscard]] std::string_view DebugShader();

}  // namespace engine
