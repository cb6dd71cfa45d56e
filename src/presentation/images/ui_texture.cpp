/*
 * Shows a texture that the hooks load by name. SetTexture first gives back the old one through
 * ClearTexture, then asks for the new one. The answer passes the mRequest check in AnswerTo and
 * ends in OnTextureLoadComplete, which turns to the default texture if it got none. m_LoadingFlag
 * stays set after the answer, until ClearTexture hands the name back.
 */
#include "presentation/images/ui_texture.h"

#include "presentation/ui/gray_graphics.h"
#include "runtime/type_builder.h"

namespace Game {

void UITexture::Describe(runtime::TypeBuilder<UITexture>& type) {
    type.Base<engine::RawImage>().Field("mTexName", &UITexture::mTexName).Field("mSetNative", &UITexture::mSetNative);
}

bool UITexture::HasTex() const { return !mTexName.empty() && mTexName != kDefaultIcon; }

UITexture::TextureCallback UITexture::AnswerTo(std::uint64_t request) {
    return [self = engine::Ref(this), request](const std::shared_ptr<engine::Texture>& texture) {
        if (self && self->mRequest == request) self->OnTextureLoadComplete(texture);
    };
}

void UITexture::SetTexture(const std::string& tex, bool syn) {
    ClearTexture();
    if (tex.empty()) {
        OnTextureLoadComplete(nullptr);
        return;
    }
    if (!loadTextureRes) return;
    mTexName = tex;
    m_LoadingFlag = true;
    const auto load = loadTextureRes;
    load(tex, AnswerTo(++mRequest), syn);
}

void UITexture::ClearTexture() {
    RawImage::SetTexture(nullptr);
    // An answer still on its way belongs to what is given back now.
    ++mRequest;
    if (m_LoadingFlag && !mTexName.empty() && recycleTextureRes) {
        const auto recycle = recycleTextureRes;
        recycle(mTexName, AnswerTo(0));
        mTexName.clear();
        m_LoadingFlag = false;
    }
}

void UITexture::OnTextureLoadComplete(const std::shared_ptr<engine::Texture>& tex) {
    // The name check ends the fallback: if the default texture itself gives none, the image is
    // left without a texture instead of asking again.
    if (!tex && mTexName != kDefaultIcon) {
        LoadDefaultTex();
    } else {
        RawImage::SetTexture(tex);
    }
    if (GetTexture() && mSetNative) SetNativeSize();
    if (OnLoadFinished) {
        const auto finished = OnLoadFinished;
        finished(*this);
    }
}

void UITexture::SetTextureEx(const std::string& tex, bool setNative, bool isGray, bool force) {
    mSetNative = setNative;
    SetTexture(tex, false);
    SetGray(isGray, force);
}

void UITexture::SetGray(bool gray, bool force) {
    // The flag `force` only matters for a widget that is grey already; on any other, `gray` is
    // applied as usual.
    if (m_IsGray && force) return;
    m_IsGray = gray;
    if (gray) {
        UIShaderEffect::SetUIGray(*this);
    } else {
        material = nullptr;
    }
}

void UITexture::OnEnabled() {
    if (!GetTexture() && !mTexName.empty() && !m_LoadingFlag) {
        // A copy is passed because SetTexture takes a reference and changes mTexName itself.
        SetTexture(std::string(mTexName), false);
        SetGray(m_IsGray, false);
    }
    RawImage::OnEnabled();
}

void UITexture::BuildMesh(engine::UiMesh& mesh) {
    // No quad at all rather than a blank one.
    if (GetTexture()) RawImage::BuildMesh(mesh);
}

void RemoteImage::Describe(runtime::TypeBuilder<RemoteImage>& type) { type.Base<engine::Component>(); }

}  // namespace Game
