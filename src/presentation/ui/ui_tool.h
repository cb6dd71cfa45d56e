#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace Game {

/// Small operations on interface nodes. Main thread only; a missing node does nothing.
namespace UITool {

/// A clone of `rTemplate` under `rParent` with the template's name, its local placement, scale 1, and the layer of
/// that name on it and all below it. Null without a parent or a template.
engine::Ref<engine::Node> AddChild(engine::Ref<engine::Node> rParent, engine::Ref<engine::Node> rTemplate,
                                   std::string_view rLayerName);

/// The same, keeping the template's scale.
engine::Ref<engine::Node> AddChildNoScale(engine::Ref<engine::Node> rParent, engine::Ref<engine::Node> rTemplate,
                                          std::string_view rLayerName);

/// The node and everything below it, inactive nodes included. An unknown name is layer -1, which changes nothing.
void SetLayer(engine::Ref<engine::Node> rParent, int rLayer);
void SetLayer(engine::Ref<engine::Node> rParent, std::string_view rLayerName);

/// Destroys the children, from the last to the first; with the filter the inactive ones stay.
void DeleteChildren(engine::Ref<engine::Node> rTrans, bool bNeedFilterDeactive);

/// The point in the rectangle's space; (0, 0) where the screen point's line of sight misses its plane.
engine::Vector2 ScreenPointToLocalPointInRectangle(const engine::UiRect& rRect, engine::Vector2 rScreenPoint,
                                                   const engine::Camera* rCam);

}  // namespace UITool
}  // namespace Game
