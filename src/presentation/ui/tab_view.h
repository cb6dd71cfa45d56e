#pragma once

#include <vector>

#include "engine/ui/toggle.h"

namespace Game {

class TabButton;

/// A group of tabs, of which one is on. It tells which tab came on, by the tab's index. Main thread only.
class TabView : public engine::ToggleGroup {
public:
    static void Describe(runtime::TypeBuilder<TabView>& type);

    /// The position in `TabButtons` of the first tab that is on; 0 when none is.
    [[nodiscard]] int CurTabIndex() const;

    /// Switches that tab on and all others off.
    void SetCurTabIndex(int index);

    void OnTabChanged(TabButton& rTabBtn);

    engine::Ref<engine::Node> TabTemplateGo;
    engine::Ref<TabButton> CurTabBtn;
    runtime::Delegate<void(int)> OnTabChangedFunc;
    std::vector<engine::Ref<TabButton>> TabButtons;
};

/// A tab: a toggle that shows its contents while it is on, and hides the others'.
class TabButton : public engine::Toggle {
public:
    static void Describe(runtime::TypeBuilder<TabButton>& type);

    void OnTabValueChanged(bool bValue);

    int TabIndex = 0;

    /// Shown while on; `DeactiveTabContents` are shown while off.
    std::vector<engine::Ref<engine::Node>> TabContents;
    std::vector<engine::Ref<engine::Node>> DeactiveTabContents;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace Game
