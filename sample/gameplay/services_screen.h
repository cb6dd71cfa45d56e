#pragma once

#include "boot/services/time/timer_counter_manager.h"
#include "engine/ui/text.h"
#include "screen.h"

namespace Demo {

/// The game services at work, one button each: a toast, a notice, a badge that counts, an effect and a sound; beside
/// them a countdown and pictures from a sprite atlas.
class ServicesScreen final : public Screen {
public:
    [[nodiscard]] std::string Title() const override { return "Services"; }
    void Open(engine::Node& root) override;
    void Close() override;
    runtime::Task<> PlayThrough() override;

private:
    void StartCountdown(int seconds);

    engine::Ref<engine::Node> mScreen;
    engine::Ref<engine::Text> mCountdown;
    Game::CommonDelegate::IntAndStringDelegate mTick;
};

}  // namespace Demo
