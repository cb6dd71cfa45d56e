/*
 * Clones templates into the interface, sets layers over whole subtrees, and clears children. Both
 * AddChild variants go through one cloning helper and differ only in whether the scale is reset.
 * The layer overload that takes a name resolves it to a number and relies on the numeric one to
 * reject bad values.
 */
#include "presentation/ui/ui_tool.h"

#include "engine/scene/clone.h"
#include "engine/scene/layers.h"

namespace Game::UITool {
namespace {

engine::Ref<engine::Node> Clone(engine::Ref<engine::Node> parent, engine::Ref<engine::Node> original,
                                std::string_view layerName, bool resetScale) {
    if (!parent || !original) return {};
    const auto clone = engine::Instantiate(original);
    // Callers can look the clone up by the template's own name.
    clone->SetName(original->Name());
    clone->SetParent(parent, engine::Keep::LocalPlacement);
    if (resetScale) clone->SetLocalScale(engine::Vector3(1));
    SetLayer(clone, layerName);
    return clone;
}

}  // namespace

engine::Ref<engine::Node> AddChild(engine::Ref<engine::Node> rParent, engine::Ref<engine::Node> rTemplate,
                                   std::string_view rLayerName) {
    return Clone(rParent, rTemplate, rLayerName, true);
}

engine::Ref<engine::Node> AddChildNoScale(engine::Ref<engine::Node> rParent, engine::Ref<engine::Node> rTemplate,
                                          std::string_view rLayerName) {
    return Clone(rParent, rTemplate, rLayerName, false);
}

void SetLayer(engine::Ref<engine::Node> rParent, int rLayer) {
    // Valid layers are 0 to 31, so both the -1 of an unknown name and 32 leave the nodes
    // untouched.
    if (!rParent || rLayer < 0 || rLayer >= 32) return;
    rParent->ForEachNode([rLayer](engine::Node& node) { node.SetLayer(rLayer); });
}

void SetLayer(engine::Ref<engine::Node> rParent, std::string_view rLayerName) {
    SetLayer(rParent, engine::layers::Named(rLayerName));
}

void DeleteChildren(engine::Ref<engine::Node> rTrans, bool bNeedFilterDeactive) {
    if (!rTrans) return;
    // Going backwards keeps the remaining indices valid as children are destroyed: with three
    // children the order is 2, 1, 0, and no removal shifts one still to be visited.
    for (int index = rTrans->ChildCount() - 1; index >= 0; --index) {
        const auto child = rTrans->Child(index);
        if (bNeedFilterDeactive && !child->ActiveSelf()) continue;
        engine::DestroyNow(child);
    }
}

engine::Vector2 ScreenPointToLocalPointInRectangle(const engine::UiRect& rRect, engine::Vector2 rScreenPoint,
                                                   const engine::Camera* rCam) {
    // A real hit at the origin also gives (0, 0), so callers cannot tell it from a miss.
    return rRect.ScreenToLocal(rScreenPoint, rCam).value_or(engine::Vector2(0));
}

}  // namespace Game::UITool
