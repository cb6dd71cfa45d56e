/*
 * A tab button listens to its own toggle, switches its contents, and on coming on reports to the
 * TabView that is its group, which records it and calls OnTabChangedFunc.
 */
#include "presentation/ui/tab_view.h"

#include "runtime/type_builder.h"

namespace Game {

void TabView::Describe(runtime::TypeBuilder<TabView>& type) {
    type.Base<engine::ToggleGroup>()
        .Field("TabTemplateGo", &TabView::TabTemplateGo)
        .Field("TabButtons", &TabView::TabButtons);
}

int TabView::CurTabIndex() const {
    for (std::size_t index = 0; index < TabButtons.size(); ++index) {
        if (TabButtons[index] && TabButtons[index]->IsOn()) return static_cast<int>(index);
    }
    return 0;
}

void TabView::SetCurTabIndex(int index) {
    for (std::size_t position = 0; position < TabButtons.size(); ++position) {
        // An index that matches no position switches every tab off.
        if (TabButtons[position]) TabButtons[position]->SetOn(static_cast<int>(position) == index);
    }
}

void TabView::OnTabChanged(TabButton& rTabBtn) {
    // Set before the call, so that listeners already find the new tab here.
    CurTabBtn = &rTabBtn;
    const auto changed = OnTabChangedFunc;
    // Passes the button's own TabIndex, which need not be its position in TabButtons.
    changed(rTabBtn.TabIndex);
}

void TabButton::Describe(runtime::TypeBuilder<TabButton>& type) {
    type.Base<engine::Toggle>()
        .Field("TabIndex", &TabButton::TabIndex)
        .Field("TabContents", &TabButton::TabContents)
        .Field("DeactiveTabContents", &TabButton::DeactiveTabContents);
}

void TabButton::OnCreated() {
    Toggle::OnCreated();
    onValueChanged += runtime::Delegate<void(bool)>(this, &TabButton::OnTabValueChanged);
    // Run once by hand, so that the contents match the starting state before any change.
    OnTabValueChanged(IsOn());
}

void TabButton::OnDestroyed() {
    onValueChanged = {};
    TabContents.clear();
    DeactiveTabContents.clear();
    Toggle::OnDestroyed();
}

void TabButton::OnTabValueChanged(bool bValue) {
    for (const auto& content : TabContents) {
        if (content) content->SetActive(bValue);
    }
    for (const auto& content : DeactiveTabContents) {
        if (content) content->SetActive(!bValue);
    }
    // A tab going off only switches contents, so a change of tabs is reported once, by the one
    // coming on.
    if (!bValue) return;
    if (const auto view = group.As<TabView>()) view->OnTabChanged(*this);
}

}  // namespace Game
