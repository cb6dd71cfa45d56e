#pragma once

#include "engine/render/texture.h"

namespace engine {

enum class RenderTextureFormat { RGBA32, RGB565, RGBA4444 };

struct RenderTextureSpec {
    int width = 0;
    int height = 0;

    /// Anything above 0 asks for a depth and stencil buffer.
    int depthBits = 0;
    RenderTextureFormat format = RenderTextureFormat::RGBA32;

    bool operator==(const RenderTextureSpec&) const = default;
};

/// The depth and stencil buffer of a render texture.
class DepthTexture : public Texture {
public:
    DepthTexture(int width, int height);

    /// Makes it a texture for shadow samplers, which compare and blend the results.
    void MakeComparing();

private:
    friend class RenderTexture;

    void Upload(bool isNew) const override;

    bool mComparing = false;
};

/// A texture that cameras and blits draw into. It starts transparent black, and lives on the graphics card alone.
class RenderTexture : public Texture {
public:
    /// Throws ArgumentError for a side outside 1 to kMaxTextureSide.
    explicit RenderTexture(const RenderTextureSpec& spec);

    /// One from a pool, with any content, bilinear and clamped. It is back in the pool once the last holder drops it.
    [[nodiscard]] static std::shared_ptr<RenderTexture> Temporary(const RenderTextureSpec& spec);

    /// For the renderer, once a frame: frees the pooled textures that nobody has asked for lately.
    static void TrimPool();

    /// What Texture2D::ReadFromActive reads; none at first.
    [[nodiscard]] static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    [[nodiscard]] const RenderTextureSpec& Spec() const { return mSpec; }

    /// None unless it was asked for.
    [[nodiscard]] const std::shared_ptr<DepthTexture>& Depth() const { return mDepth; }

    /// True from Create, or the first draw into it, until it is released. Being sampled does not create it, so an
    /// owner that asks once a frame learns of every loss.
    [[nodiscard]] bool IsCreated() const { return mCreated; }
    void Create() { mCreated = true; }

    /// Gives up the picture and its memory. A graphics device that loses the texture has the same effect.
    void Release();

    /// For the renderer: makes the texture what the next draws write to.
    void BindAsTarget();

protected:
    void Dismantle() override { Release(); }

private:
    void Upload(bool isNew) const override;

    RenderTextureSpec mSpec;
    bool mCreated = false;
    std::shared_ptr<DepthTexture> mDepth;
    gpu::Handle mFramebuffer;
};

}  // namespace engine
