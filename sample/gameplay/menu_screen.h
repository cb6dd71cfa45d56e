#pragma once

#include "screen.h"

namespace Demo {

/// The first screen: the game's title and a button for each of the other screens. Its look is the content's
/// template "UI/Menu"; this adds a copy of the template's button for each screen.
class MenuScreen final : public Screen {
public:
    [[nodiscard]] std::string Title() const override { return "Menu"; }
    void Open(engine::Node& root) override;
    runtime::Task<> PlayThrough() override;

private:
    engine::Ref<engine::Node> mButtons;
};

}  // namespace Demo
