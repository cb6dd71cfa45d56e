#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace Game {

/// Turns the horizontal scroll view on its node into pages, one for each active child of its content, each as wide as
/// the view. A drag settles on the nearest page, and page toggles follow the page and choose it. Main thread only.
class PageView : public engine::Component, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    static void Describe(runtime::TypeBuilder<PageView>& type);

    /// Jumps there at once; an index outside the pages is ignored.
    void PageTo(int index);

    /// Switches on that page's toggle, which takes no input while it is chosen, and the others off.
    void SelectToggle(int index);
    void SetPageIndex(int index);
    void OnToggleValueChange(int index);

    /// Finds the pages again, without resizing the content, and goes to the first.
    void Reset();

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    [[nodiscard]] int CurrentPage() const { return _curPageIndex; }
    [[nodiscard]] const std::vector<float>& PagePositions() const { return _itemPosList; }

    engine::Ref<engine::UiRect> scrollContent;
    float smoothValue = 4;
    float sensitivity = 0;
    std::vector<engine::Ref<engine::Toggle>> toggleList;
    runtime::Delegate<void(int)> OnPageChanged;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
    void FindPages(float contentWidth);
    [[nodiscard]] float Position() const;

    engine::Ref<engine::ScrollView> _scrollRect;
    float _tarHorizontal = 0;
    bool _isDrag = false;
    std::vector<float> _itemPosList;
    int _curPageIndex = -1;
    float _startDragHorizontal = 0;
    bool _stopMove = true;
    float _moveTime = 0;
};

}  // namespace Game
