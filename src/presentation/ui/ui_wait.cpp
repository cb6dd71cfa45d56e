/*
 * Tracks named waits to drive a panel, and fits a camera's viewport to a range of screen shapes.
 * StartWait and EndWait edit the list of names, while the frame update times the waits and hides
 * the panel once the list is empty.
 */
#include "presentation/ui/ui_wait.h"

#include "engine/device/screen.h"
#include "engine/loop/time.h"
#include "engine/render/camera.h"
#include "runtime/type_builder.h"

namespace Game {

void UIWait::Describe(runtime::TypeBuilder<UIWait>& type) {
    type.Base<engine::Component>()
        .Field("WaitPanelGO", &UIWait::WaitPanelGO)
        .Field("TxtWaitTips", &UIWait::TxtWaitTips)
        .Field("MinWaitTime", &UIWait::MinWaitTime);
}

void UIWait::OnCreated() {
    if (sInstance) return;
    sInstance = this;
    GetNode().SetActive(false);
    ShowPanel(false);
    WaitItems.clear();
}

void UIWait::StartWait(const std::string& rWaitName, bool bImmediately) {
    if (std::ranges::find(WaitItems, rWaitName) == WaitItems.end()) WaitItems.push_back(rWaitName);
    // Happens for a repeated name too. The panel then stays up while a wait is pending, because
    // OnFrame hides it only when the list is empty.
    if (bImmediately) ShowPanel(true);
}

void UIWait::EndWait(const std::string& rWaitName) { std::erase(WaitItems, rWaitName); }

void UIWait::OnFrame() {
    if (WaitItems.empty()) {
        ShowPanel(false);
        CurWaitTime = 0;
        return;
    }
    // The timer is shared by all names and restarts only after a frame with none pending. It is
    // tested before the frame's time is added: with a minimum of 1 and frames of 0.5, the third
    // frame shows the panel.
    if (CurWaitTime >= MinWaitTime) ShowPanel(true);
    CurWaitTime += engine::Time::Delta();
}

void UIWait::ShowPanel(bool shown) const {
    if (WaitPanelGO && WaitPanelGO->ActiveSelf() != shown) WaitPanelGO->SetActive(shown);
}

void UIScreenAdaptor::Describe(runtime::TypeBuilder<UIScreenAdaptor>& type) { type.Base<engine::Component>(); }

void UIScreenAdaptor::UpdateCamera() {
    const auto& screen = engine::Screen();
    screenWidth = static_cast<float>(screen.Width());
    screenHeight = static_cast<float>(screen.Height());
    const float ratio = screenHeight / screenWidth;
    engine::Rect viewport{0, 0, 0, 0};
    // A 1000 by 800 screen has ratio 0.8, so the height becomes 1000 * 0.61 / 800 = 0.7625, with
    // bars of about 0.119 above and below.
    if (ratio > 0.61F) {
        viewport.width = 1;
        viewport.height = screenWidth * 0.61F / screenHeight;
        viewport.y = (1 - viewport.height) * 0.5F;
    } else if (ratio < 0.56F) {
        viewport.width = (screenHeight / 0.56F) / screenWidth;
        viewport.height = 1;
        viewport.x = (1 - viewport.width) * 0.5F;
    } else {
        viewport = {0, 0, 1, 1};
    }
    if (const auto camera = GetNode().GetComponent<engine::Camera>()) camera->viewport = viewport;
}

}  // namespace Game
