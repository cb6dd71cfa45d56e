#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace Game {

/// Draws the graphics on its node, and `WillGrayGraphics`, through a grey material of its own, which it switches
/// between grey and colour. Main thread only.
class GrayGraphics : public engine::Component {
public:
    static constexpr std::string_view kShaderName = "Zorn/GUI/Default_Gray";

    static void Describe(runtime::TypeBuilder<GrayGraphics>& type);

    [[nodiscard]] bool IsGray() const { return mIsGray; }
    void SetIsGray(bool isGray) { SetGray(isGray); }
    [[nodiscard]] bool IsGrayDisable() const { return !mIsGray; }
    void SetIsGrayDisable(bool disabled) { SetGray(!disabled); }

    /// How dark the grey is; it applies from the next change.
    [[nodiscard]] float DarkNessValue() const { return mDarkNessValue; }
    void SetDarkNessValue(float value) { mDarkNessValue = value; }

    void SetGray(bool bIsGray);
    void SetGraphicGray(engine::Graphic& rGraphic, bool bIsGray) const;

    std::shared_ptr<engine::Material> GrayMat;
    std::vector<engine::Ref<engine::Graphic>> WillGrayGraphics;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ApplyToAll();
    [[nodiscard]] std::vector<engine::Ref<engine::Graphic>> AllGraphics() const;

    bool mIsGray = true;
    float mDarkNessValue = 1;
};

/// One grey material for images that are greyed without a GrayGraphics.
class UIShaderEffect {
public:
    static constexpr std::string_view kShaderName = "Custom/UI-Gray";

    UIShaderEffect() = delete;

    /// Made on first use; null, with a log line, while the shader is missing.
    [[nodiscard]] static std::shared_ptr<engine::Material> GetGrayMat();

    static void SetUIGray(engine::Image& image) { SetGray(image); }
    static void SetUIGray(engine::RawImage& image) { SetGray(image); }

    /// Back to the default material.
    static void Recovery(engine::Image& image);

private:
    static void SetGray(engine::Graphic& graphic);

    static inline std::shared_ptr<engine::Material> sGrayMat;
};

}  // namespace Game
