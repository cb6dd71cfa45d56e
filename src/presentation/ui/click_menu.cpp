/*
 * Opens a menu at a screen point, on a side of the click where it has room. CreateMenu turns the
 * point into canvas coordinates, scales the size, lets CheckEdge choose a placement and passes the
 * matching pivot to SetMenu. OnStarted must have run first, since it finds the canvas and fills
 * the pivot table.
 */
#include "presentation/ui/click_menu.h"

#include "engine/scene/scene.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

// Takes the first match in scene order, then root order, inactive canvases included; the result is
// empty when there is none.
engine::Ref<engine::Canvas> FirstCanvas() {
    for (const auto& scene : engine::Scene::All()) {
        for (auto* top : scene->Roots()) {
            if (const auto canvas = top->GetComponentInChildren<engine::Canvas>(engine::Inactive::Include))
                return canvas;
        }
    }
    return {};
}

}  // namespace

void ClickMenu::Describe(runtime::TypeBuilder<ClickMenu>& type) {
    type.Base<engine::Component>().Field("kNewMenu", &ClickMenu::kNewMenu);
}

void ClickMenu::OnCreated() {
    if (!sInstance) sInstance = this;
}

void ClickMenu::OnStarted() {
    // Each pivot is the menu corner that sits on the click: {1, 0} is the lower right corner, so
    // the menu extends to the left and upwards.
    mLeftTop = {1, 0};
    mRightTop = {0, 0};
    mLeftBottom = {1, 1};
    mRightBottom = {0, 1};
    // The order must match the numbers that CheckEdge returns, with right below at 2 and left
    // below at 3.
    mMenus = {mLeftTop, mRightTop, mRightBottom, mLeftBottom};
    mCanvas = FirstCanvas();
}

engine::Ref<engine::Node> ClickMenu::CreateMenu(engine::Vector3 position, engine::Ref<engine::Node> rNewObj,
                                                float fWidth, float fHeight) {
    kNewMenu = rNewObj;
    if (!mCanvas || !rNewObj) return rNewObj;
    const auto* canvasRect = mCanvas->GetNode().GetComponent<engine::UiRect>().Get();
    if (canvasRect) {
        // A point that cannot be converted falls back to the canvas's local origin.
        mLocalPosition =
            canvasRect->ScreenToLocal({position.x, position.y}, mCanvas->EventCamera()).value_or(engine::Vector2(0));
    }
    const float scale = mCanvas->ScaleFactor();
    mScaleWidth = fWidth * scale;
    mScaleHeight = fHeight * scale;
    const int placement = CheckEdge(mLocalPosition);

    // A different menu object than last time gets parented and its own rectangle, or the old one would be moved.
    if (!mMenuRect || &mMenuRect->GetNode() != rNewObj.Get()) {
        rNewObj->SetParent(mCanvas->GetNode(), engine::Keep::LocalPlacement);
        mMenuRect = rNewObj->GetOrAddComponent<engine::UiRect>();
    } else {
        // The same menu may have been hidden by CloseMenu since it was last shown.
        rNewObj->SetActive(true);
    }
    // 4 lies past the end of mMenus, so it must not be used as an index; the rectangle then keeps
    // its former size, pivot and position.
    if (placement < 4) SetMenu(mMenus[static_cast<std::size_t>(placement)], {mScaleWidth, mScaleHeight});
    return rNewObj;
}

// Positions count from the canvas centre, so the edges lie at plus and minus half its size. On a
// 1000 by 600 canvas, a 200 by 100 menu clicked at (400, -250) fails to the right (600 > 500) and
// below (-350 < -300), but fits to the left and above, which gives 0. Below is preferred to above.
int ClickMenu::CheckEdge(engine::Vector2 position) const {
    const engine::Vector2 half = mCanvas ? mCanvas->PixelSize() * 0.5F : engine::Vector2(0);
    const float width = mScaleWidth;
    const float height = mScaleHeight;
    const bool fitsRight = position.x + width <= half.x;
    const bool fitsLeft = position.x - width >= -half.x;
    const bool fitsBelow = position.y - height >= -half.y;
    const bool fitsAbove = position.y + height <= half.y;
    if (fitsRight && fitsBelow) return 2;
    if (fitsLeft) {
        if (fitsBelow) return 3;
        if (fitsAbove) return 0;
    }
    if (fitsRight && fitsAbove) return 1;
    return 4;
}

void ClickMenu::SetMenu(engine::Vector2 rPivot, engine::Vector2 rScaleSize) {
    if (!mMenuRect) return;
    mMenuRect->SetAnchors({0, 0}, {0, 0});
    mMenuRect->SetSizeDelta(rScaleSize);
    mMenuRect->GetNode().SetLocalScale(engine::Vector3(1));
    mMenuRect->SetPivot(rPivot);
    mMenuRect->GetNode().SetLocalPosition({mLocalPosition.x, mLocalPosition.y, 0});
}

void ClickMenu::CloseMenu() {
    if (kNewMenu) kNewMenu->SetActive(false);
}

}  // namespace Game
