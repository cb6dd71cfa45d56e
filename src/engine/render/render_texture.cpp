/*
 * Gives render textures their storage and framebuffer, and keeps a shared pool of temporary ones.
 * BindAsTarget builds the framebuffer on first use and keeps it until Release. Temporary takes a
 * free texture from the pool or adds a new one, and TrimPool lets the free ones age and drops
 * them. The pool and the active texture live in one shared object.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/target.h"
#include "runtime/immortal.h"

namespace engine {
namespace {

constexpr int kIdleFramesInPool = 15;

struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;

    // The pool's own pointer counts as one, so a count of 1 means that nobody else holds the
    // texture.
    [[nodiscard]] bool IsFree() const { return texture.use_count() == 1; }
};

struct Shared {
    std::vector<Pooled> pool;
    std::shared_ptr<RenderTexture> active;
};

GLenum StorageFormat(RenderTextureFormat format) {
    switch (format) {
        case RenderTextureFormat::RGB565: return GL_RGB565;
        case RenderTextureFormat::RGBA4444: return GL_RGBA4;
        default: return GL_RGBA8;
    }
}

}  // namespace

DepthTexture::DepthTexture(int width, int height) : Texture(width, height, WrapMode::Clamp) {
    SetFilter(FilterMode::Point);
}

void DepthTexture::MakeComparing() {
    mComparing = true;
    SetFilter(FilterMode::Bilinear);
}

void DepthTexture::Upload(bool isNew) const {
    if (isNew) glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, Width(), Height());
    if (mComparing) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

RenderTexture::RenderTexture(const RenderTextureSpec& spec)
    : Texture(spec.width, spec.height, WrapMode::Clamp),
      mSpec(spec),
      mDepth(spec.depthBits > 0 ? std::make_shared<DepthTexture>(spec.width, spec.height) : nullptr) {}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(const RenderTextureSpec& spec) {
    auto& pool = runtime::Immortal<Shared>().pool;
    // Only an exact match will do: size, depth bits and format must all be equal.
    auto found = std::ranges::find_if(pool, [&](const Pooled& pooled) {
        return pooled.IsFree() && pooled.texture->IsAlive() && pooled.texture->Spec() == spec;
    });
    if (found == pool.end()) found = pool.insert(found, {std::make_shared<RenderTexture>(spec)});
    found->idleFrames = 0;
    // The last holder may have changed the filter and the wrapping, so both are set back.
    found->texture->SetFilter(FilterMode::Bilinear);
    found->texture->SetWrap(WrapMode::Clamp);
    return found->texture;
}

void RenderTexture::TrimPool() {
    auto& pool = runtime::Immortal<Shared>().pool;
    // Only free textures age. The count passes 15 at the sixteenth trim that finds the texture
    // free, and a request in between starts it again from 0.
    for (Pooled& pooled : pool) pooled.idleFrames += pooled.IsFree() ? 1 : 0;
    std::erase_if(pool, [](const Pooled& pooled) { return pooled.idleFrames > kIdleFramesInPool; });
}

const std::shared_ptr<RenderTexture>& RenderTexture::Active() { return runtime::Immortal<Shared>().active; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    runtime::Immortal<Shared>().active = std::move(texture);
}

void RenderTexture::Release() {
    mCreated = false;
    mFramebuffer.Reset();
    if (mDepth) mDepth->ReleaseStorage();
    ReleaseStorage();
}

void RenderTexture::Upload(bool isNew) const {
    if (!isNew) return;
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageFormat(mSpec.format), Width(), Height());
    // New storage has undefined content, so it is cleared before anything can sample it.
    gpu::ClearTexture(StorageName());
}

void RenderTexture::BindAsTarget() {
    Create();
    if (mFramebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.Name());

    // Binding comes before the attachment below, which needs the texture's storage; the same goes
    // for the depth texture.
    Bind();
    mFramebuffer = gpu::Handle(gpu::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, StorageName(), 0);
    if (!mDepth) return;

    mDepth->Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, mDepth->StorageName(), 0);
}

}  // namespace engine
