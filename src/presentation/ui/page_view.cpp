/*
 * Each page has a horizontal scroll position between 0 and 1, and paging works on that list.
 * OnStarted and Reset rebuild it through FindPages and go to page 0. PageTo jumps at once, while
 * the end of a drag only sets a target that OnFrame then glides to. A toggle that comes on leads
 * back into PageTo.
 */
#include "presentation/ui/page_view.h"

#include "engine/loop/time.h"
#include "runtime/type_builder.h"

namespace Game {

void PageView::Describe(runtime::TypeBuilder<PageView>& type) {
    type.Base<engine::Component>()
        .Field("scrollContent", &PageView::scrollContent)
        .Field("smoothValue", &PageView::smoothValue)
        .Field("sensitivity", &PageView::sensitivity)
        .Field("toggleList", &PageView::toggleList);
}

float PageView::Position() const { return _scrollRect ? _scrollRect->NormalizedPosition().x : 0; }

void PageView::FindPages(float contentWidth) {
    _itemPosList.clear();
    if (!_scrollRect || !_scrollRect->content) return;
    const float width = GetNode().GetComponent<engine::UiRect>()->Size().x;
    int pages = 0;
    // Inactive children take no page, so the index counts active children and is not the child
    // index.
    for (const auto* child : _scrollRect->content->GetNode().Children()) pages += child->ActiveSelf() ? 1 : 0;
    for (int i = 0; i < pages; ++i) {
        // A single page has no span to be placed in, and stands at the start.
        const float span = contentWidth - width;
        // With a view 100 wide and three pages the content is 300 and the span 200, which gives
        // the positions 0, 0.5 and 1.
        _itemPosList.push_back(pages > 1 && span != 0 ? width * static_cast<float>(i) / span : 0.0F);
    }
}

void PageView::OnStarted() {
    _scrollRect = GetNode().GetComponent<engine::ScrollView>();
    const auto size = GetNode().GetOrAddComponent<engine::UiRect>()->Size();
    int pages = 0;
    if (_scrollRect && _scrollRect->content) {
        for (const auto* child : _scrollRect->content->GetNode().Children()) pages += child->ActiveSelf() ? 1 : 0;
    }
    if (scrollContent) scrollContent->SetSize({size.x * static_cast<float>(pages), size.y});
    FindPages(size.x * static_cast<float>(pages));
    for (std::size_t i = 0; i < toggleList.size(); ++i) {
        if (!toggleList[i]) continue;
        const int index = static_cast<int>(i);
        // Only coming on turns the page; the toggles that SelectToggle switches off are ignored
        // here.
        toggleList[i]->onValueChanged += [view = engine::Ref<PageView>(this), index](bool on) {
            if (on && view) view->OnToggleValueChange(index);
        };
    }
    PageTo(0);
    SelectToggle(0);
}

void PageView::PageTo(int index) {
    if (index < 0 || index >= std::ssize(_itemPosList)) return;
    if (_scrollRect) _scrollRect->SetHorizontalPosition(_itemPosList[static_cast<std::size_t>(index)]);
    SetPageIndex(index);
    SelectToggle(index);
}

void PageView::SelectToggle(int index) {
    for (std::size_t i = 0; i < toggleList.size(); ++i) {
        const auto& toggle = toggleList[i];
        if (!toggle) continue;
        const bool chosen = static_cast<int>(i) == index;
        toggle->SetOn(chosen);
        toggle->SetEnabled(!chosen);
    }
}

void PageView::SetPageIndex(int index) {
    // The index starts at -1, so the first page is announced at the start, while a Reset on page 0
    // announces nothing.
    if (index == _curPageIndex) return;
    _curPageIndex = index;
    const auto changed = OnPageChanged;
    changed(index);
}

void PageView::OnToggleValueChange(int index) {
    PageTo(index);
    SelectToggle(index);
}

void PageView::Reset() {
    if (!_scrollRect) _scrollRect = GetNode().GetComponent<engine::ScrollView>();
    if (!_scrollRect) return;
    FindPages(_scrollRect->content ? _scrollRect->content->Size().x : 0);
    PageTo(0);
    SelectToggle(0);
}

void PageView::OnBeginDrag(engine::PointerEvent& /*event*/) {
    _isDrag = true;
    _startDragHorizontal = Position();
}

void PageView::OnEndDrag(engine::PointerEvent& /*event*/) {
    if (_itemPosList.empty()) return;
    const float position = Position();
    // The drag's distance, times the sensitivity, is added to where it ended. With pages at 0, 0.5
    // and 1, a drag from 0 to 0.2 falls back to page 0 at sensitivity 0, but at 1 it aims at 0.4
    // and takes page 1.
    const float aim = std::clamp(position + (position - _startDragHorizontal) * sensitivity, 0.0F, 1.0F);
    std::size_t page = 0;
    for (std::size_t i = 1; i < _itemPosList.size(); ++i) {
        // On a tie the lower page stays.
        if (std::abs(_itemPosList[i] - aim) < std::abs(_itemPosList[page] - aim)) page = i;
    }
    SetPageIndex(static_cast<int>(page));
    SelectToggle(static_cast<int>(page));
    _isDrag = false;
    _tarHorizontal = _itemPosList[page];
    _stopMove = false;
}

void PageView::OnFrame() {
    if (_isDrag || _stopMove || !_scrollRect) return;
    _moveTime += engine::Time::Delta();
    // The share grows with the time and starts from the current position each frame, so the glide
    // speeds up; at a smoothValue of 4 it reaches 1, and the exact target, after 0.25 seconds.
    const float share = std::min(_moveTime * smoothValue, 1.0F);
    _scrollRect->SetHorizontalPosition(std::lerp(Position(), _tarHorizontal, share));
    if (_moveTime * smoothValue >= 1) {
        _stopMove = true;
        _moveTime = 0;
    }
}

}  // namespace Game
