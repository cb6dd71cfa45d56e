/*
 * Runs a notice dialog with a title, a message, two labelled buttons and an optional close button.
 * The view wires its buttons and hides itself on creation; ShowNotice then fills it and stores one
 * action per button for the notice on display.
 */
#include "presentation/ui/global_notice_view.h"

#include "presentation/ui/button_assist.h"
#include "runtime/type_builder.h"

namespace Game {

void GlobalNoticeView::Describe(runtime::TypeBuilder<GlobalNoticeView>& type) {
    type.Base<engine::Component>()
        .Field("tipsTitle", &GlobalNoticeView::tipsTitle)
        .Field("tipsMsg", &GlobalNoticeView::tipsMsg)
        .Field("closeBtn", &GlobalNoticeView::closeBtn)
        .Field("tipsBtnLeft", &GlobalNoticeView::tipsBtnLeft)
        .Field("tipsBtnRight", &GlobalNoticeView::tipsBtnRight)
        .Field("btnLeftName", &GlobalNoticeView::btnLeftName)
        .Field("btnRightName", &GlobalNoticeView::btnRightName);
}

void GlobalNoticeView::OnCreated() {
    // The view created last becomes the instance, replacing an earlier one.
    sInstance = this;
    if (closeBtn) closeBtn->onClick += runtime::Delegate<void()>(this, &GlobalNoticeView::OnClickBtnClose);
    if (tipsBtnLeft) tipsBtnLeft->onClick += runtime::Delegate<void()>(this, &GlobalNoticeView::OnClickBtnLeft);
    if (tipsBtnRight) tipsBtnRight->onClick += runtime::Delegate<void()>(this, &GlobalNoticeView::OnClickBtnRight);
    GetNode().SetActive(false);
}

void GlobalNoticeView::ShowNotice(const std::string& title, const std::string& msg, const std::string& btnLeft,
                                  const std::string& btnRight, Action btnLeftAction, Action btnRightAction,
                                  Action btnCloseAction) {
    GetNode().SetActive(true);
    if (tipsTitle) tipsTitle->SetText(title);
    if (tipsMsg) tipsMsg->SetText(msg);
    // Read before the moves below, after which btnCloseAction no longer tells whether an action
    // was given. Without one the close button is hidden.
    const bool closes = static_cast<bool>(btnCloseAction);
    tipsClickActionLeft = std::move(btnLeftAction);
    tipsClickActionRight = std::move(btnRightAction);
    tipsClickActionClose = std::move(btnCloseAction);
    if (btnLeftName) btnLeftName->SetText(btnLeft);
    if (btnRightName) btnRightName->SetText(btnRight);
    if (closeBtn) closeBtn->GetNode().SetActive(closes);
}

void GlobalNoticeView::RunAfterHiding(Action& action) {
    // The action is taken out of its field and the node hidden before it runs, so it may call
    // ShowNotice itself: the new notice stays visible and its stored actions are not cleared
    // afterwards.
    const Action run = std::exchange(action, nullptr);
    GetNode().SetActive(false);
    if (run) run();
}

}  // namespace Game
