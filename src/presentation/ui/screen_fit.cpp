/*
 * Components that fit the interface to the screen when their node comes up: one sets the canvas
 * scaler's match value, another scales a picture to cover the screen. Neither follows a later
 * change of the screen by itself; their public methods have to be called again.
 */
#include "presentation/ui/screen_fit.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "runtime/type_builder.h"

namespace Game {

void CanvasScale::Describe(runtime::TypeBuilder<CanvasScale>& type) {
    type.Base<engine::Component>().Field("screenMatchType", &CanvasScale::screenMatchType);
}

void CanvasScale::CheckScreenSolution() {
    const auto scaler = GetNode().GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    float match = 1;
    switch (screenMatchType) {
        case ScreenMatchType::ShowAll: {
            const auto& screen = engine::Screen();
            const float aspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
            const auto reference = scaler->referenceResolution;
            // A match of 0 follows the width and 1 the height. Against a 1920 by 1080 reference
            // (1.78), a 4:3 screen (1.33) gets 0 and a 2400 by 1080 one (2.22) gets 1.
            match = aspect < reference.x / reference.y ? 0.0F : 1.0F;
            break;
        }
        case ScreenMatchType::Width: match = 0; break;
        default: match = 1; break;
    }
    scaler->SetMatch(match);
}

void UIBackgroundAdjust::Describe(runtime::TypeBuilder<UIBackgroundAdjust>& type) {
    type.Base<engine::Component>()
        .Field("pixelPerfect", &UIBackgroundAdjust::pixelPerfect)
        .Field("set_height", &UIBackgroundAdjust::set_height);
}

void UIBackgroundAdjust::SetBackgroundSizeEx() {
    auto& node = GetNode();
    if (const auto image = node.GetComponent<engine::Image>()) {
        // The native size has to be set before the rect is read below, since the scale is worked
        // out from that size.
        if (pixelPerfect) image->SetNativeSize();
    } else if (const auto raw = node.GetComponent<engine::RawImage>()) {
        if (pixelPerfect) raw->SetNativeSize();
    }
    const auto rect = node.GetComponent<engine::UiRect>();
    const auto size = rect ? rect->Size() : engine::Vector2(0);
    // A picture of no size cannot cover anything; scaling it would only spread infinities.
    if (size.x <= 0 || size.y <= 0) return;

    const auto& screen = engine::Screen();
    screenWidth = static_cast<float>(screen.Width());
    screenHeight = static_cast<float>(screen.Height());
    const float fit = screenHeight / size.y;
    // Once the height fits, a picture still too narrow is widened. One of 1440 by 1080 on a 1920
    // by 1080 screen has a fit of 1 and a widen of 1.33.
    const float widen = fit * size.x < screenWidth ? screenWidth / (fit * size.x) : 1.0F;
    // The canvas is scaled to the reference height, so on lower screens the factor follows that height.
    const float height = screenHeight < set_height ? fit * (set_height / screenHeight) : fit;
    // One factor for all axes keeps the proportions, so the picture may reach beyond the screen.
    // On a 1280 by 720 screen the same picture has a fit of 0.67, raised by 1080 / 720 to 1, and
    // again ends at 1.33.
    node.SetLocalScale(engine::Vector3(widen * height));
}

void FitDynamicResolution::Describe(runtime::TypeBuilder<FitDynamicResolution>& type) {
    type.Base<engine::Component>().Field("IsAdaption", &FitDynamicResolution::IsAdaption);
}

}  // namespace Game
