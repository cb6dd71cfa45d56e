#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

/// What holds for one node of a canvas, and is handed down to its children.
struct CanvasScope {
    Matrix4 toCanvas{1};
    float alpha = 1;
    bool blocksRaycasts = true;

    /// In the canvas's space.
    std::optional<Rect> clip;

    bool operator==(const CanvasScope&) const = default;
};

/// A component that changes the scope of its node and all below it, while it is enabled.
class CanvasModifier : public Component {
public:
    virtual void Modify(CanvasScope& scope) const = 0;
};

/// Fades its node and all below it, or takes them out of the input.
class CanvasGroup : public CanvasModifier {
public:
    static void Describe(runtime::TypeBuilder<CanvasGroup>& type);

    void Modify(CanvasScope& scope) const override;

    float alpha = 1;

    /// Whether buttons and the like react.
    bool interactable = true;

    /// Whether the pointer hits anything here at all.
    bool blocksRaycasts = true;
};

/// Hides, also from the pointer, what lies outside its node's rectangle.
class ClipMask : public CanvasModifier {
public:
    void Modify(CanvasScope& scope) const override;
};

}  // namespace engine
