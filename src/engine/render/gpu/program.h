#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/draw.h"

namespace engine::gpu {

/// One compiled variant of a shader. It remembers its uniforms' values, and sends only those that change.
class Program {
public:
    /// Throws FormatError with the compiler's message. `source` must outlive the program.
    Program(const ShaderSource& source, const ShaderVariant& variant);

    /// Makes the program current and gives each uniform its value from the draw, the material, the camera's `globals`
    /// or the shader's defaults, whichever comes first.
    void Use(const Draw& draw, const PropertyBlock& globals);

private:
    enum class Origin { Property, Model, MainTexture, Lightmap, LightmapTiling };

    struct Uniform {
        PropertyId id;
        Origin origin;
        int location;
        unsigned type;
        int textureUnit;
        Matrix4 sent{0};
    };

    void Link(const ShaderVariant& variant);
    void LinkFromText(std::span<const std::string, 2> stages);
    void ListUniforms();
    [[nodiscard]] const PropertyBlock::Value* Find(PropertyId id, const Draw& draw, const PropertyBlock& globals) const;
    [[nodiscard]] const Texture& TextureFor(const Uniform& uniform, const Draw& draw,
                                            const PropertyBlock& globals) const;
    [[nodiscard]] Matrix4 NumbersFor(const Uniform& uniform, const Draw& draw, const PropertyBlock& globals) const;
    static void Send(Uniform& uniform, const Matrix4& numbers);

    const ShaderSource& mSource;
    Handle mHandle;
    std::vector<Uniform> mUniforms;
};

}  // namespace engine::gpu
