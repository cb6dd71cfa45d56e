#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader with values for its properties; what it leaves unset takes the shader's default. Main thread only.
class Material : public Object, public PropertyBlock {
public:
    /// Throws ArgumentError without a shader.
    explicit Material(std::shared_ptr<Shader> shader);

    /// A material of the named shader; none if there is no such shader.
    [[nodiscard]] static std::shared_ptr<Material> Of(std::string_view shaderName);

    /// The one material of the named shader that is shared by everything that was given no other. Do not change it.
    [[nodiscard]] static const std::shared_ptr<Material>& Default(std::string_view shaderName);

    /// A new material with this one's name, shader, values, keywords and queue.
    [[nodiscard]] std::shared_ptr<Material> Copy() const;

    [[nodiscard]] const std::shared_ptr<Shader>& GetShader() const { return mShader; }

    /// The shader's queue, until one is set.
    [[nodiscard]] int RenderQueue() const { return mQueue; }
    void SetRenderQueue(int queue) { mQueue = queue; }

    /// A keyword that is on is a defined macro in the shader. Throws ArgumentError unless it is an identifier.
    void SetKeyword(std::string_view keyword, bool on);
    [[nodiscard]] bool HasKeyword(std::string_view keyword) const;
    [[nodiscard]] PropertyId Keywords() const { return mJoinedKeywords; }

    /// The property "_MainTex".
    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    /// How the texture property `name` is laid on: the vector property `name` + "Tiling" holds scale and offset.
    [[nodiscard]] Vector2 TextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

    /// A hint for renderers that draw many copies at once; this one has no use for it.
    bool allowsInstancing = false;

protected:
    void Dismantle() override { Clear(); }

private:
    [[nodiscard]] Vector4 Tiling(PropertyId id) const;

    std::shared_ptr<Shader> mShader;
    int mQueue = kOpaqueQueue;
    std::vector<std::string> mKeywords;
    PropertyId mJoinedKeywords;
};

/// The property "_MainTex".
[[nodiscard]] PropertyId MainTextureId();

}  // namespace engine
