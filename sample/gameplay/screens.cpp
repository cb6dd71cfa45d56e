#include "menu_screen.h"
#include "screen.h"

namespace Demo {

const std::vector<ScreenEntry>& Screens() {
    static const std::vector<ScreenEntry> screens = {
        {"menu", [] { return std::make_unique<MenuScreen>(); }},
    };
    return screens;
}

}  // namespace Demo
