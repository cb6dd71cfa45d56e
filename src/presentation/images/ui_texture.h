#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/image.h"

namespace Game {

/// A raw image whose texture the gameplay scripts load by name, through the hooks that they install. A load that
/// gives nothing shows "default_icon". Only the answer to the latest request counts: a late answer to an earlier one
/// is dropped. Without the hooks it shows nothing. Main thread only.
class UITexture : public engine::RawImage {
public:
    using TextureCallback = std::function<void(const std::shared_ptr<engine::Texture>& texture)>;

    /// Answers `callBack` once, with the texture or none; within the call is allowed, and expected when `syn` is set.
    using LoadTextureRes = std::function<void(const std::string& texName, const TextureCallback& callBack, bool syn)>;

    /// Gives back what the load hook handed out for that name; the callback is only there to be ignored.
    using RecycleTextureRes = std::function<void(const std::string& texName, const TextureCallback& callback)>;

    static inline LoadTextureRes loadTextureRes;
    static inline RecycleTextureRes recycleTextureRes;

    static void Describe(runtime::TypeBuilder<UITexture>& type);

    /// A texture of its own was asked for, other than the default one.
    [[nodiscard]] bool HasTex() const;

    /// Gives back the present texture and asks for `tex`; an empty name shows the default texture.
    void SetTexture(const std::string& tex, bool syn = false);
    void SetTextureEx(const std::string& tex, bool setNative = false, bool isGray = false, bool force = false);

    /// With `force`, a grey widget stays grey.
    void SetGray(bool gray, bool force = false);
    [[nodiscard]] bool IsGray() const { return m_IsGray; }

    /// The name asked for; may be set in the scene, and is then asked for when the widget is enabled.
    std::string mTexName;
    bool mSetNative = false;

    /// After every answer of the load hook.
    std::function<void(UITexture&)> OnLoadFinished;

protected:
    void OnEnabled() override;
    void OnDestroyed() override { ClearTexture(); }
    void BuildMesh(engine::UiMesh& mesh) override;

private:
    void OnTextureLoadComplete(const std::shared_ptr<engine::Texture>& tex);
    void LoadDefaultTex() { SetTexture(std::string(kDefaultIcon), false); }
    void ClearTexture();

    /// A callback for the hooks that reaches this widget only while `request` is the latest one.
    [[nodiscard]] TextureCallback AnswerTo(std::uint64_t request);

    static constexpr std::string_view kDefaultIcon = "default_icon";

    bool m_IsGray = false;
    bool m_LoadingFlag = false;
    std::uint64_t mRequest = 0;
};

/// Kept for the scenes that carry it: it finds the raw image on its node and does nothing more.
class RemoteImage : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<RemoteImage>& type);

protected:
    void OnCreated() override { _rawImage = GetNode().GetComponent<engine::RawImage>(); }

private:
    engine::Ref<engine::RawImage> _rawImage;
};

}  // namespace Game
