#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace Game {

/// A look for labels that the templates share: font, colour and size, with an optional gradient, outline and shadow.
struct TextStyle {
    static void Describe(runtime::TypeBuilder<TextStyle>& type);

    bool IsEditorOpen = false;
    std::string Description;
    int ID = 0;
    std::shared_ptr<engine::Font> Font;
    engine::Color Color = engine::kWhite;
    int FontSize = 14;
    bool UseGradient = false;
    engine::Color32 TopColor{255, 255, 255, 255};
    engine::Color32 BottomColor{0, 0, 0, 255};
    bool UseOutline = false;
    engine::Color OutlineColor{0, 0, 0, 0.5F};
    engine::Vector2 OutlineDistance{1, -1};
    bool OutlineGraphicAlpha = true;
    bool UseShadow = false;
    engine::Color ShadowColor{0, 0, 0, 0.5F};
    engine::Vector2 ShadowDistance{1, -1};
    bool ShadowGraphicAlpha = true;
};

/// Holds the styles. The first one created is the instance.
class TextStyleManager : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TextStyleManager>& type);

    [[nodiscard]] static TextStyleManager* Instance() { return sInstance.Get(); }

    std::vector<TextStyle> TextStyles;

protected:
    void OnCreated() override {
        if (!sInstance) sInstance = this;
    }

private:
    static inline engine::Ref<TextStyleManager> sInstance;
};

/// Gives the label on its node a style, with the effects that the style asks for and without those it does not.
class TextStyleSelector : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TextStyleSelector>& type);

    void ApplyStyle(const TextStyle& rStyle);

    engine::Ref<engine::Text> Text;
    int StyleID = 0;

protected:
    void OnCreated() override;
};

/// Where the editor previews styles; it does nothing at run time.
class TextStyleCamera : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TextStyleCamera>& type);

    engine::Ref<engine::Camera> TextCamera;
    engine::Ref<engine::Node> TextTarget;
};

}  // namespace Game
