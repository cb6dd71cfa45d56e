#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/shader_source.h"
#include "engine/scene/object.h"

namespace engine {

namespace gpu {
class Program;
}

/// The shaders that the engine brings. All take "_MainTex" and "_Color"; docs/formats/shader.md lists the rest.
namespace shaders {
constexpr std::string_view kUnlit = "Unlit";
constexpr std::string_view kLit = "Lit";
constexpr std::string_view kSprite = "Sprite";
constexpr std::string_view kAdditive = "Additive";
constexpr std::string_view kLine = "Line";
constexpr std::string_view kInterface = "UI/Unlit/Transparent";
}  // namespace shaders

/// What a draw switches on in a shader, each as a macro.
struct ShaderVariant {
    /// The material's keywords, joined by blanks.
    PropertyId keywords;
    bool skinned = false;
    bool shadowed = false;
    bool lightmapped = false;
    bool lowDetail = false;

    bool operator==(const ShaderVariant&) const = default;
};

/// A named pair of GLSL programs with their render state. Main thread only.
/// Each variant is compiled when it is first drawn; one that does not compile is logged once and draws nothing.
class Shader : public Object {
public:
    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// Makes a shader from its text (docs/formats/shader.md) and keeps it under its name, in the place of any other.
    /// This needs no graphics context. Throws FormatError for bad directives.
    static std::shared_ptr<Shader> Register(std::string_view text);

    /// As Register, for text from outside: it is compiled at once, and FormatError covers its GLSL too.
    static std::shared_ptr<Shader> Compile(std::string_view text);

    /// None if there is no such shader, or it was destroyed.
    [[nodiscard]] static std::shared_ptr<Shader> Find(std::string_view name);

    [[nodiscard]] const ShaderSource& Source() const { return mSource; }

    /// For the renderer. Null if the variant does not compile.
    [[nodiscard]] gpu::Program* ProgramFor(const ShaderVariant& variant) const;

protected:
    void Dismantle() override;

private:
    ShaderSource mSource;
    mutable std::vector<std::pair<ShaderVariant, std::unique_ptr<gpu::Program>>> mPrograms;
};

}  // namespace engine
