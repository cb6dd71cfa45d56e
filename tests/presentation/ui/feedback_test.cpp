/*
 * Drives the toast panel, its marquee and the global notice through scenes built by hand on the UI
 * board. Each of the two fixtures builds its nodes while they are inactive, fills in the
 * component's fields and then switches the node on, so the component wakes with its references in
 * place. The toast tests step simulated time and read the queues, positions and alpha values that
 * the animations leave behind. The notice tests click real buttons through the pointer helpers and
 * collect what the actions write into one string.
 */
#include "engine/loop/time.h"
#include "presentation/ui/button_assist.h"
#include "presentation/ui/global_notice_view.h"
#include "presentation/ui/toast_panel.h"
#include "support/near.h"
#include "ui_board.h"

namespace Game::testing_support {
namespace {

using engine::Node;
using Toasts = UiBoard;
using Notices = UiBoard;

/// The toast panel of a scene: a template item and a marquee, both hidden by the panel.
class ToastScene : public UiBoard {
protected:
    // The panel's node stays off until toastItem and rollToastItem are set. The first test expects
    // the template to be hidden as soon as the scene stands, so the panel needs these references
    // when it is switched on at the end.
    ToastScene() {
        auto& panelNode = Box(root, {0, 0, 400, 300}, "ToastPanel");
        panelNode.SetActive(false);
        panel = panelNode.AddComponent<ToastPanel>();

        auto& item = Widget<engine::Image>(panelNode, {0, 0, 200, 40}, "Toast").GetNode();
        item.AddComponent<engine::CanvasGroup>();
        Widget<engine::Text>(item, {0, 0, 200, 40}, "Text");
        panel->toastItem = item.AddComponent<Toast>();

        auto& strip = Widget<engine::Image>(panelNode, {0, 0, 600, 40}, "Roll");
        strip.GetNode().AddComponent<engine::CanvasGroup>();
        auto& line = engine::UiRect::Create("Line", strip.GetNode());
        line.SetSize({300, 20});
        const auto label = line.GetNode().AddComponent<engine::Text>();
        const auto roll = strip.GetNode().AddComponent<RollToast>();
        roll->TipBg = &strip;
        roll->TipText = label;
        roll->TipGroup = strip.GetNode().GetComponent<engine::CanvasGroup>();
        panel->rollToastItem = roll;

        panelNode.SetActive(true);
    }

    // Gives the texts in the order of the panel's item list, not in the order in which the toasts
    // came up. Items that are switched off are skipped, although they still hold the text of their
    // last toast.
    [[nodiscard]] std::vector<std::string> Showing() const {
        std::vector<std::string> texts;
        for (const auto& item : panel->toastList) {
            if (item->GetNode().ActiveSelf()) texts.push_back(item->TipText->GetText());
        }
        return texts;
    }

    engine::Ref<ToastPanel> panel;
};

TEST_F(ToastScene, ShowsAsManyToastsAsItHasItemsAndTheRestInTurn) {
    EXPECT_EQ(ToastPanel::Instance(), panel.Get());
    EXPECT_FALSE(panel->toastItem->GetNode().ActiveSelf());

    panel->ShowToast(ToastType::Log, "first");
    EXPECT_EQ(panel->showQueue.size(), 1U) << "Without items a toast waits.";
    panel->InitToastPanel(2);
    // Four toasts now compete for two items. "first" and "second" take them, which leaves "third"
    // and "fourth" in the queue for the timing check below.
    for (const auto* text : {"second", "third", "fourth"}) panel->ShowToast(ToastType::Error, text);
    EXPECT_THAT(Showing(), testing::ElementsAre("first", "second"));

    const double start = engine::Time::PreciseNow();
    // The queue runs empty once both waiting toasts have found an item, so the time measured is
    // the life of the first pair. The margin of one and a half frames allows for the step at which
    // the items change hands.
    ASSERT_TRUE(support::StepUntil([&] { return panel->showQueue.empty(); }));
    // One frame before the rise, then three seconds of fading.
    EXPECT_NEAR(engine::Time::PreciseNow() - start, 3 + support::kFrameSeconds, 1.5 * support::kFrameSeconds);
    EXPECT_THAT(Showing(), testing::ElementsAre("third", "fourth"));

    ASSERT_TRUE(support::StepUntil([&] { return Showing().empty(); }));
    // A finished item is hidden but keeps the end state of its animation, so the height it rose to
    // and its alpha of 0 can still be read here.
    const auto& done = panel->toastList[0];
    EXPECT_NEAR(done->GetNode().LocalPosition().y, 200, 1);
    EXPECT_EQ(done->TipGroup->alpha, 0);
}

TEST(ToastBackgrounds, ComeFromTheToastAtlasByType) {
    EXPECT_EQ(Toast::SpriteFor(ToastType::Log), "pic_bg_tips_notice");
    EXPECT_EQ(Toast::SpriteFor(ToastType::RewardLog), "pic_bg_tips_rewards");
    EXPECT_EQ(Toast::SpriteFor(ToastType::Error), "pic_bg_tips_warning");
    EXPECT_EQ(Toast::SpriteFor(ToastType::None), "pic_bg_tips_ notice");
}

TEST_F(ToastScene, RollsEachMarqueeTextAcrossItsStripInTurn) {
    auto& roll = *panel->rollToastItem;
    auto& line = roll.TipText->GetNode();
    panel->ShowRollToast("news");
    panel->ShowRollToast("more news");
    EXPECT_EQ(roll.BgLen, 600) << "The strip is measured when the marquee first shows.";
    EXPECT_EQ(roll.TipText->GetText(), "news");
    // The line starts at 300, half the strip's width of 600, and is expected at -600 after the
    // scrolling: a way of 900 units in four seconds.
    EXPECT_EQ(line.LocalPosition().x, 300);
    // The first text went straight to the strip, so just the second one waits.
    EXPECT_EQ(panel->rollToastShowQueue.size(), 1U);

    // A frame, half a second of fading in, and then four seconds of scrolling.
    support::StepSeconds(0.5 + 4 + support::kFrameSeconds * 2);
    EXPECT_NEAR(line.LocalPosition().x, -600, 1);
    EXPECT_NEAR(roll.TipGroup->alpha, 1, 0.1);
    EXPECT_EQ(roll.TipText->GetText(), "news");

    // The first text holds the strip for another half second after it has scrolled out. The next
    // text is taken from the queue after that, which empties the queue.
    support::StepSeconds(0.5 + support::kFrameSeconds);
    EXPECT_EQ(roll.TipText->GetText(), "more news");
    EXPECT_TRUE(panel->rollToastShowQueue.empty());
}

/// The notice of a scene, with its two labelled buttons and its close button.
class NoticeScene : public UiBoard {
protected:
    NoticeScene() {
        auto& node = Box(root, {0, 0, 400, 300}, "Notice");
        node.SetActive(false);
        notice = node.AddComponent<GlobalNoticeView>();
        notice->tipsTitle = &Widget<engine::Text>(node, {0, 250, 400, 50}, "Title");
        notice->tipsMsg = &Widget<engine::Text>(node, {0, 150, 400, 100}, "Message");
        notice->closeBtn = &Widget<engine::Button>(node, {350, 250, 50, 50}, "Close");
        // The button itself draws nothing, so this child graphic gives the pointer something to
        // hit. The labels do the same for the other two buttons.
        Widget<engine::Graphic>(notice->closeBtn->GetNode(), {0, 0, 50, 50});
        notice->tipsBtnLeft = &Widget<ButtonAssist>(node, {20, 20, 150, 60}, "Left");
        notice->tipsBtnRight = &Widget<ButtonAssist>(node, {230, 20, 150, 60}, "Right");
        notice->btnLeftName = &Widget<engine::Text>(notice->tipsBtnLeft->GetNode(), {0, 0, 150, 60}, "Label");
        notice->btnRightName = &Widget<engine::Text>(notice->tipsBtnRight->GetNode(), {0, 0, 150, 60}, "Label");
        node.SetActive(true);
    }

    void ClickLeft() { support::Click(notice->tipsBtnLeft->GetNode()); }
    void ClickRight() { support::Click(notice->tipsBtnRight->GetNode()); }
    [[nodiscard]] bool Shown() const { return notice->GetNode().ActiveSelf(); }

    engine::Ref<GlobalNoticeView> notice;
    // The actions append to this string, so one comparison checks which of them ran, how often and
    // in what order.
    std::string done;
};

TEST_F(NoticeScene, ClicksOnEitherButtonRunItsActionAndHideTheNotice) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GlobalNoticeView::Instance(), notice.Get());

    // There is no close action in this call, and the close button is therefore expected to be
    // hidden. The call with a seventh argument further down brings it back.
    notice->ShowNotice(
        "Update", "Quit or retry?", "Quit", "Retry", [&] { done += "quit "; }, [&] { done += "retry "; });
    ASSERT_TRUE(Shown());
    EXPECT_EQ(notice->btnLeftName->GetText(), "Quit");
    EXPECT_EQ(notice->btnRightName->GetText(), "Retry");
    EXPECT_FALSE(notice->closeBtn->GetNode().ActiveSelf());
    ClickLeft();
    EXPECT_FALSE(Shown());

    notice->ShowNotice(
        "Update", "Again?", "Quit", "Retry", [&] { done += "quit "; }, [&] { done += "retry "; },
        [&] { done += "close "; });
    EXPECT_TRUE(notice->closeBtn->GetNode().ActiveSelf());
    ClickRight();
    EXPECT_EQ(done, "quit retry ");

    // The left action stays stored after the right button was clicked.
    notice->GetNode().SetActive(true);
    // The notice was switched on directly, without a new ShowNotice, so this click runs the action
    // stored by the last call.
    ClickLeft();
    // The left click has hidden the notice again, and the close button with it. This click finds
    // nothing to hit, which is why "close " is missing from the result.
    support::Click(notice->closeBtn->GetNode());
    EXPECT_EQ(done, "quit retry quit ");
}

TEST_F(NoticeScene, AnActionThatShowsANewNoticeKeepsItShown) {
    // The action calls ShowNotice on the notice that is running it. The notice has to hide itself
    // before it runs the action, since hiding afterwards would take down the new one. The inner
    // call also replaces the stored right action while the outer one is still running.
    notice->ShowNotice("Failed", "Retry?", "Quit", "Retry", {}, [&] {
        notice->ShowNotice("Failed again", "Retry?", "Quit", "Retry", {}, [&] { done = "second"; });
    });
    ClickRight();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(notice->tipsTitle->GetText(), "Failed again");
    ClickRight();
    EXPECT_EQ(done, "second");
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Game::testing_support
