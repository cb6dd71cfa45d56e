/*
 * Makes one button for each registered screen except the menu itself, by copying the template's
 * button. A click passes the screen's name to GameStart, and PlayThrough later checks that the
 * copies match the list.
 */
#include "menu_screen.h"

#include "engine/loop/wait.h"
#include "engine/scene/clone.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game_start.h"
#include "runtime/errors.h"

namespace Demo {
namespace {

constexpr float kButtonSpacing = 84;

}  // namespace

void MenuScreen::Open(engine::Node& root) {
    const auto menu = Build("UI/Menu", root);
    mButtons = menu->Find("Buttons");
    const auto model = mButtons ? mButtons->Find("Button") : nullptr;
    if (!model) throw runtime::IoError("The menu's template has no \"Buttons/Button\".");

    // Counts only the buttons made, so skipping the menu leaves no gap: the first sits at 0, the
    // second at -84.
    int row = 0;
    for (const auto& screen : Screens()) {
        if (screen.name == "menu") continue;
        const auto button = engine::Instantiate(model, mButtons);
        button->SetName(screen.name);
        button->SetActive(true);
        button->GetComponent<engine::UiRect>()->SetAnchoredPosition({0, -kButtonSpacing * static_cast<float>(row++)});
        // The screen made here lives only for this statement, to be asked its title.
        button->GetComponentInChildren<engine::Text>()->SetText(screen.make()->Title());
        button->GetComponent<engine::Button>()->onClick += [name = screen.name] { GameStart::Instance()->Show(name); };
    }
}

runtime::Task<> MenuScreen::PlayThrough() {
    co_await engine::NextFrame();
    // The menu has no button of its own: five screens give four buttons.
    const auto expected = static_cast<int>(Screens().size()) - 1;
    // The template's own button stays hidden.
    if (mButtons->ChildCount() - 1 != expected) throw runtime::InvalidOperationError("The menu lacks buttons.");
    co_await engine::NextFrame();
}

}  // namespace Demo
