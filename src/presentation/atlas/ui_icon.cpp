/*
 * Keeps the widget's hold on an atlas icon in step with the icon asked for, its grey state and
 * whether the widget is enabled. SetIcon gives back the old reference before it takes a new one.
 * `m_LoadingFlag` says that a reference is held, `mLastIcon` and `m_IsGray` for which icon.
 */
#include "presentation/atlas/ui_icon.h"

#include "presentation/atlas/render_texture_atlas.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace Game {

void UIIcon::Describe(runtime::TypeBuilder<UIIcon>& type) {
    type.Base<engine::Component>()
        .Property("Group", &UIIcon::Group, &UIIcon::SetGroup)
        .Field("m_isurl", &UIIcon::m_isurl);
}

RenderTextureAtlas* UIIcon::atlas() {
    if (!mAtlas && loadRenderTextureAtlas) {
        const auto load = loadRenderTextureAtlas;
        mAtlas = load(mGroup, m_isurl);
    }
    return mAtlas.get();
}

void UIIcon::SetIcon(const std::string& icon, bool isGray) {
    auto* iconAtlas = atlas();
    if (!iconAtlas) return;
    if (m_LoadingFlag && !mLastIcon.empty()) {
        try {
            iconAtlas->ReleaseIcon(mLastIcon, m_IsGray);
        } catch (const std::exception& error) {
            runtime::LogError(runtime::Describe(error));
        }
        m_LoadingFlag = false;
    }
    mLastIcon = icon;
    m_IsGray = isGray;
    // A disabled widget only remembers the icon; OnEnabled passes it in again and takes the
    // reference then.
    if (!Enabled() || !m_RawImage) return;

    std::shared_ptr<engine::Material> material;
    engine::Rect uv;
    if (iconAtlas->GetIcon(icon, "", isGray, material, uv)) {
        m_RawImage->SetEnabled(true);
        m_RawImage->material = material;
        m_RawImage->SetUvRect(uv);
        m_LoadingFlag = true;
    } else {
        m_RawImage->SetEnabled(false);
    }
}

void UIIcon::SetGray(bool gray) {
    if (gray != m_IsGray) SetIcon(mLastIcon, gray);
}

void UIIcon::SetGroup(const std::string& value) {
    if (value == mGroup) return;
    // Copied first, because the empty SetIcon overwrites both fields. That call gives the
    // reference back to the old atlas, so it must run before the group and the atlas change.
    const auto icon = mLastIcon;
    const auto gray = m_IsGray;
    SetIcon("", false);
    mGroup = value;
    mAtlas = nullptr;
    SetIcon(icon, gray);
}

void UIIcon::OnEnabled() {
    if (!mLastIcon.empty()) SetIcon(mLastIcon, m_IsGray);
}

void UIIcon::OnDisabled() {
    if (atlas() && m_LoadingFlag && !mLastIcon.empty()) mAtlas->ReleaseIcon(mLastIcon, m_IsGray);
    m_LoadingFlag = false;
}

}  // namespace Game
