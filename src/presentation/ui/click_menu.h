#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace Game {

/// Places a context menu beside a click, on whichever side it fits inside the canvas. The first one created is the
/// instance. Main thread only.
class ClickMenu : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<ClickMenu>& type);

    [[nodiscard]] static ClickMenu* Instance() { return sInstance.Get(); }

    /// Shows `rNewObj` at the screen point `position`, `fWidth` by `fHeight` canvas units large, and returns it.
    engine::Ref<engine::Node> CreateMenu(engine::Vector3 position, engine::Ref<engine::Node> rNewObj, float fWidth,
                                         float fHeight);
    void CloseMenu();

    /// The index in `mMenus` of the placement that fits, for a click at this point of the canvas; 4 if none does.
    [[nodiscard]] int CheckEdge(engine::Vector2 position) const;
    void SetMenu(engine::Vector2 rPivot, engine::Vector2 rScaleSize);

    engine::Ref<engine::Node> kNewMenu;
    float mScaleWidth = 0;
    float mScaleHeight = 0;

    /// Left and above, right and above, right and below, left and below.
    std::vector<engine::Vector2> mMenus;
    engine::Vector2 mLeftTop;
    engine::Vector2 mRightTop;
    engine::Vector2 mLeftBottom;
    engine::Vector2 mRightBottom;
    engine::Ref<engine::UiRect> mMenuRect;
    engine::Ref<engine::Canvas> mCanvas;
    engine::Vector2 mLocalPosition;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    static inline engine::Ref<ClickMenu> sInstance;
};

}  // namespace Game
