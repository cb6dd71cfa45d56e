/*
 * Describes the text style types to the runtime and applies a style to a label's node. ApplyStyle
 * sets the text's own look first, then brings the gradient, outline and shadow components in line
 * with the style's switches. Effects are added or reused when wanted and destroyed when not, so a
 * node can change style repeatedly. The outline must be settled before the shadow, because the
 * shadow lookup can find an outline.
 */
#include "presentation/ui/text_style.h"

#include "engine/ui/mesh_effects.h"
#include "presentation/ui/text_effects.h"
#include "runtime/type_builder.h"

namespace Game {

void TextStyle::Describe(runtime::TypeBuilder<TextStyle>& type) {
    type.Field("IsEditorOpen", &TextStyle::IsEditorOpen)
        .Field("Description", &TextStyle::Description)
        .Field("ID", &TextStyle::ID)
        .Field("Font", &TextStyle::Font)
        .Field("Color", &TextStyle::Color)
        .Field("FontSize", &TextStyle::FontSize)
        .Field("UseGradient", &TextStyle::UseGradient)
        .Field("UseOutline", &TextStyle::UseOutline)
        .Field("OutlineColor", &TextStyle::OutlineColor)
        .Field("OutlineDistance", &TextStyle::OutlineDistance)
        .Field("OutlineGraphicAlpha", &TextStyle::OutlineGraphicAlpha)
        .Field("UseShadow", &TextStyle::UseShadow)
        .Field("ShadowColor", &TextStyle::ShadowColor)
        .Field("ShadowDistance", &TextStyle::ShadowDistance)
        .Field("ShadowGraphicAlpha", &TextStyle::ShadowGraphicAlpha);
}

void TextStyleManager::Describe(runtime::TypeBuilder<TextStyleManager>& type) {
    type.Base<engine::Component>().Field("TextStyles", &TextStyleManager::TextStyles);
}

void TextStyleSelector::Describe(runtime::TypeBuilder<TextStyleSelector>& type) {
    type.Base<engine::Component>()
        .Field("Text", &TextStyleSelector::Text)
        .Field("StyleID", &TextStyleSelector::StyleID);
}

void TextStyleCamera::Describe(runtime::TypeBuilder<TextStyleCamera>& type) {
    type.Base<engine::Component>()
        .Field("TextCamera", &TextStyleCamera::TextCamera)
        .Field("TextTarget", &TextStyleCamera::TextTarget);
}

void TextStyleSelector::OnCreated() {
    // A label that is already assigned is kept; otherwise the one on the same node is used. If
    // there is none, ApplyStyle skips the text settings but still handles the effects.
    if (!Text) Text = GetNode().GetComponent<engine::Text>();
}

void TextStyleSelector::ApplyStyle(const TextStyle& rStyle) {
    StyleID = rStyle.ID;
    auto& node = GetNode();
    if (Text) {
        // A style without a font leaves the label's current one in place, while colour and size
        // are always overwritten.
        if (rStyle.Font) Text->SetFont(rStyle.Font);
        Text->SetColor(rStyle.Color);
        Text->SetFontSize(rStyle.FontSize);
    }

    if (rStyle.UseGradient) {
        const auto gradient = node.GetOrAddComponent<Gradient>();
        gradient->TopColor = rStyle.TopColor;
        gradient->BottomColor = rStyle.BottomColor;
        // The two colours are plain fields, so the graphic has to be told that they changed.
        gradient->SetDirty();
    } else if (const auto gradient = node.GetComponent<Gradient>()) {
        engine::DestroyNow(gradient);
    }

    if (rStyle.UseOutline) {
        const auto outline = node.GetOrAddComponent<engine::Outline>();
        outline->SetEffectColor(rStyle.OutlineColor);
        outline->SetDistance(rStyle.OutlineDistance);
        outline->SetUsesGraphicAlpha(rStyle.OutlineGraphicAlpha);
    } else if (const auto outline = node.GetComponent<engine::Outline>()) {
        // Destroyed at once rather than later, so that the shadow lookup below does not find an
        // outline on its way out.
        engine::DestroyNow(outline);
    }

    // An outline is a kind of shadow too: when it comes first it stands for the shadow, and is left as it is.
    const auto shadow = node.GetComponent<engine::Shadow>();
    // Tells a plain shadow from an outline found through its base type. On a node with no effects,
    // a style with both switches on gets its outline above; the lookup then returns that outline,
    // so no shadow is added and the shadow settings go unused.
    const bool isOutline = shadow && shadow.As<engine::Outline>();
    if (rStyle.UseShadow) {
        const auto effect = shadow ? shadow : node.AddComponent<engine::Shadow>();
        if (!isOutline) {
            effect->SetEffectColor(rStyle.ShadowColor);
            effect->SetDistance(rStyle.ShadowDistance);
            effect->SetUsesGraphicAlpha(rStyle.ShadowGraphicAlpha);
        }
    } else if (shadow && !isOutline) {
        engine::DestroyNow(shadow);
    }
}

}  // namespace Game
