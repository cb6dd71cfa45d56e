/*
 * Holds separate interface components: indexed animation playback, line meshes, a scroll view with
 * pinch zoom, a mask that passes clicks on, and a loader that fills child nodes. The animation
 * player depends on names gathered at creation, which each play or stop then looks up by index.
 * The scroll view splits its work, as drag events handle one finger while the frame update handles
 * two, and a stored touch count carries the change from pinch to drag.
 */
#include "presentation/ui/ui_widgets.h"

#include "core/loading/asset_loader.h"
#include "engine/scene/clone.h"
#include "engine/ui/event_system.h"
#include "runtime/type_builder.h"

namespace Game {

void UICommonAnimation::Describe(runtime::TypeBuilder<UICommonAnimation>& type) {
    type.Base<engine::Component>().Field("_animations", &UICommonAnimation::_animations);
}

void UICommonAnimation::OnCreated() {
    _listDict.clear();
    for (std::size_t i = 0; i < _animations.size(); ++i) {
        // The entry is made even for a null animation, so that the keys match the positions in
        // _animations.
        auto& names = _listDict[static_cast<int>(i)];
        const auto& animation = _animations[i];
        if (!animation) continue;
        // States take precedence; the plain clip list is read only when there are no states.
        // Entries without a clip are left out, so a clip's number counts only the usable ones
        // before it.
        if (!animation->States().empty()) {
            for (const auto& state : animation->States()) {
                if (state.clip) names.push_back(state.name);
            }
        } else {
            for (const auto& clip : animation->clips) {
                if (clip) names.push_back(clip->Name());
            }
        }
    }
}

// Gives null for any index or number that cannot be played, and both callers rely on that to index
// _animations unchecked. A negative index fails the lookup, since the keys start at 0. The
// animation itself is checked again because the names were gathered earlier and the list may have
// changed since.
const std::string* UICommonAnimation::ClipName(int index, int number) const {
    const auto found = _listDict.find(index);
    if (found == _listDict.end() || number < 0 || number >= std::ssize(found->second)) return nullptr;
    const auto& name = found->second[static_cast<std::size_t>(number)];
    if (name.empty() || index >= std::ssize(_animations) || !_animations[static_cast<std::size_t>(index)])
        return nullptr;
    return &name;
}

void UICommonAnimation::PlayAnimation(int index, int _num, float speed, std::function<void()> action) {
    const auto* name = ClipName(index, _num);
    if (!name) return;
    auto& animation = *_animations[static_cast<std::size_t>(index)];
    animation.Play(*name);
    // The clip is already playing at this point. A speed of 0 or less leaves the state's speed as
    // it is and means that the action is never called.
    if (speed <= 0) return;
    auto* state = animation.State(*name);
    if (state) state->speed = speed;
    if (!action) return;
    _action = action;
    // Each play waits for its own callback, so that an overlapping play cannot take the first one's.
    StartRoutine(CallAfter(state ? state->Length() : 0, std::move(action)));
}

engine::Routine UICommonAnimation::CallAfter(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    action();
}

void UICommonAnimation::StopAnimation(int index, int _num) {
    if (const auto* name = ClipName(index, _num)) _animations[static_cast<std::size_t>(index)]->Stop(*name);
}

void UILineMesh::Describe(runtime::TypeBuilder<UILineMesh>& type) {
    type.Base<engine::Graphic>()
        .Field("lineWidth", &UILineMesh::lineWidth)
        .Field("textureBorder", &UILineMesh::textureBorder)
        .Field("uiLineType", &UILineMesh::uiLineType);
}

void UILineMesh::BuildMesh(engine::UiMesh& mesh) {
    // The vertices fill the pixel-adjusted rectangle and take the graphic's colour. The indices
    // below are absolute from 0, so they count on the mesh arriving empty.
    const auto rect = PixelAdjustedRect();
    const auto& color = GetColor();
    const float x = rect.x;
    const float y = rect.y;
    const float w = rect.width;
    const float h = rect.height;
    const float b = textureBorder;
    const float l = lineWidth;
    const auto vertex = [&](float px, float py, float u, float v) {
        mesh.vertices.push_back({{px, py, 0}, color, {u, v}});
    };
    switch (uiLineType) {
        // A quad over the whole rectangle, where lineWidth plays no part. The border trims the
        // texture vertically: 0.1 maps it from 0.1 to 0.9.
        case UILineType::StraightLine:
            vertex(x, y, 0, b);
            vertex(x + w, y, 1, b);
            vertex(x + w, y + h, 1, 1 - b);
            vertex(x, y + h, 0, 1 - b);
            mesh.AddTriangle(0, 1, 2);
            mesh.AddTriangle(2, 0, 3);
            break;
        // An L along the bottom and right edges, lineWidth thick. Vertices 0, 1 and 2 are the
        // outer edge and 3, 4 and 5 the inner one; all four triangles share the outer corner,
        // vertex 1.
        case UILineType::FoldedLine:
            vertex(x, y, 0, b);
            vertex(x + w, y, 1, b);
            vertex(x + w, y + h, 0.5F, b);
            vertex(x, y + l, 0, 1 - b);
            vertex(x + w - l, y + l, 0.5F, 1 - b);
            vertex(x + w - l, y + h, 1, 1 - b);
            mesh.AddTriangle(0, 1, 3);
            mesh.AddTriangle(3, 1, 4);
            mesh.AddTriangle(4, 1, 5);
            mesh.AddTriangle(5, 1, 2);
            break;
        case UILineType::None: break;
    }
}

void DragMoveScrollView::Describe(runtime::TypeBuilder<DragMoveScrollView>& type) {
    type.Base<engine::ScrollView>()
        .Field("m_maxScale", &DragMoveScrollView::m_maxScale)
        .Field("minScale", &DragMoveScrollView::minScale)
        .Field("isSceneControl", &DragMoveScrollView::isSceneControl);
}

// Every axis must lie in the range, ends included.
bool DragMoveScrollView::Admits(const engine::Vector3& scale) const {
    const auto within = [this](float part) { return part >= minScale && part <= m_maxScale; };
    return within(scale.x) && within(scale.y) && within(scale.z);
}

void DragMoveScrollView::OnBeginDrag(engine::PointerEvent& event) {
    // A second finger must not start a scroll, because OnFrame treats two touches as a pinch.
    if (engine::input::Touches().size() < 2) ScrollView::OnBeginDrag(event);
}

void DragMoveScrollView::OnDrag(engine::PointerEvent& event) {
    const auto touches = static_cast<int>(engine::input::Touches().size());
    if (touches >= 2) {
        // Remembered so that the first drag event with one finger left can tell that a pinch came
        // before it.
        touchNum = touches;
        return;
    }
    if (touches == 1 && touchNum > 1) {
        // A pinch just ended: the remaining finger drags from where it is.
        touchNum = touches;
        // Without a new start, the drag would continue from the position held before the pinch and
        // the content could jump.
        ScrollView::OnBeginDrag(event);
        return;
    }
    const float scale = content ? content->GetNode().LocalScale().x : 1;
    if (scale >= minScale && scale <= m_maxScale) ScrollView::OnDrag(event);
}

void DragMoveScrollView::OnFrame() {
    const auto touches = engine::input::Touches();
    if (!content || !isSceneControl || touches.size() < 2) return;
    const auto& first = touches[0];
    const auto& second = touches[1];
    // The second finger has just landed, so there is no earlier distance to compare with; this
    // frame only records the starting positions.
    if (second.phase == engine::TouchPhase::Began) {
        oldTouch1 = first;
        oldTouch2 = second;
        return;
    }
    // A distance that grows from 300 to 400 adds 0.1 to the scale on each axis.
    const float change =
        (glm::distance(first.position, second.position) - glm::distance(oldTouch1.position, oldTouch2.position)) / 1000;
    auto& node = content->GetNode();
    const auto scale = node.LocalScale() + engine::Vector3(change);
    // A scale out of range is refused, not clamped: with a maximum of 2, a step from 1.95 to 2.05
    // leaves 1.95. The touches are still stored, so the next change is measured from here.
    if (Admits(scale)) node.SetLocalScale(scale);
    oldTouch1 = first;
    oldTouch2 = second;
    // The callback runs from a copy, so it may replace or clear TwoFingerOP while running. It is
    // called even when the scale was refused.
    const auto pinched = TwoFingerOP;
    if (pinched) pinched();
}

void PenetrableBGMask::Describe(runtime::TypeBuilder<PenetrableBGMask>& type) { type.Base<engine::Component>(); }

void PenetrableBGMask::OnPointerClick(engine::PointerEvent& event) {
    const auto hits = engine::EventSystem::RaycastAll(event.position);
    // Starts at 1 to pass over the first hit. Only the first remaining node that handles clicks
    // gets the event, and the mask then hides itself whether or not one was found.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const auto& node = hits[i].node;
        if (!node || node == event.hit) continue;
        if (!engine::Handles<engine::PointerClickHandler>(*node)) continue;
        engine::SendEvent(node, &engine::PointerClickHandler::OnPointerClick, event);
        break;
    }
    GetNode().SetActive(false);
}

void LoadAssetToChild::Describe(runtime::TypeBuilder<LoadAssetToChild>& type) {
    type.Base<engine::Component>().Field("path", &LoadAssetToChild::path);
}

void LoadAssetToChild::LoadAsset() {
    if (!Zorn::Core::AssetLoader::Instance) return;
    // Works on a snapshot of the children, so the loop does not depend on the live list while
    // requests are started.
    const std::vector<engine::Node*> children(GetNode().Children().begin(), GetNode().Children().end());
    for (auto* child : children) {
        const engine::Ref<engine::Node> parent(child);
        // Each child makes its own request for the same path and gets its own instance. Calling
        // LoadAsset again adds another instance beside the earlier one.
        Zorn::Core::AssetLoader::Instance->LoadAssetAsync(
            path, Zorn::Core::ResourceType::Default,
            [parent](const std::shared_ptr<Zorn::Core::AssetLoaderRequest>& request) {
                const auto original = request ? request->ConvertTo<engine::Node>() : nullptr;
                // The load may finish after the child is gone, so the parent is tested here and
                // not only when the request is made.
                if (!original || !parent) return;
                engine::Instantiate(original.get(), parent)->ResetLocalPlacement();
            });
    }
}

}  // namespace Game
