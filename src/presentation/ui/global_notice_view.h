#pragma once

#include <functional>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Game {

class ButtonAssist;

/// The modal notice: a title, a message, two labelled buttons with their actions, and a close button that shows only
/// with an action of its own. A click hides the notice and then runs its button's action, once. Main thread only.
class GlobalNoticeView : public engine::Component {
public:
    using Action = std::function<void()>;

    static void Describe(runtime::TypeBuilder<GlobalNoticeView>& type);

    [[nodiscard]] static GlobalNoticeView* Instance() { return sInstance.Get(); }

    /// Replaces the texts and all three actions of a notice that is showing.
    void ShowNotice(const std::string& title = "", const std::string& msg = "", const std::string& btnLeft = "",
                    const std::string& btnRight = "", Action btnLeftAction = {}, Action btnRightAction = {},
                    Action btnCloseAction = {});

    engine::Ref<engine::Text> tipsTitle;
    engine::Ref<engine::Text> tipsMsg;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<ButtonAssist> tipsBtnLeft;
    engine::Ref<ButtonAssist> tipsBtnRight;
    engine::Ref<engine::Text> btnLeftName;
    engine::Ref<engine::Text> btnRightName;
    Action tipsClickActionLeft;
    Action tipsClickActionRight;
    Action tipsClickActionClose;

protected:
    void OnCreated() override;

private:
    void OnClickBtnLeft() { RunAfterHiding(tipsClickActionLeft); }
    void OnClickBtnRight() { RunAfterHiding(tipsClickActionRight); }
    void OnClickBtnClose() { RunAfterHiding(tipsClickActionClose); }

    /// Hides first, so that an action which shows another notice keeps it shown.
    void RunAfterHiding(Action& action);

    static inline engine::Ref<GlobalNoticeView> sInstance;
};

}  // namespace Game
