#include "start.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "boot/startup/game_loading.h"
#include "core/loading/asset_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/loop/time.h"
#include "engine/loop/wait.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "presentation/audio/audio_manager.h"
#include "runtime/errors.h"
#include "runtime/log.h"

namespace Clicks {
namespace {

/// What follows "--clicks" among the arguments given to the module, or 0.
int ClicksAsked() {
    const auto& arguments = engine::Application().arguments;
    const auto flag = std::ranges::find(arguments, "--clicks");
    return flag != arguments.end() && flag + 1 != arguments.end() ? std::stoi(*(flag + 1)) : 0;
}

/// Moves the mouse to the middle of a widget and clicks it, a frame for each step.
runtime::Task<> ClickOn(const engine::Node& widget) {
    const auto corners = widget.GetComponent<engine::UiRect>()->WorldCorners();
    // The screen's canvas covers the screen, so its world is in pixels.
    const engine::Vector2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    engine::input::Post(engine::MouseMoved{middle});
    co_await engine::NextFrame();
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
    co_await engine::NextFrame();
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
    co_await engine::NextFrame();
}

/// Whether one of the sound player's sources plays the clip of that name.
bool Plays(std::string_view clip) {
    for (const auto& source : Game::AudioManager::audioManager().GetComponentsInChildren<engine::AudioSource>()) {
        if (source->IsPlaying() && source->Clip() && source->Clip()->Name().find(clip) != std::string::npos)
            return true;
    }
    return false;
}

/// Waits frame by frame until `done` holds; fails after a second of real time.
runtime::Task<> Expect(std::function<bool()> done, const std::string& what) {
    const double until = engine::Time::RealTime() + 1;
    while (!done()) {
        if (engine::Time::RealTime() > until) throw runtime::InvalidOperationError(what + " did not happen.");
        co_await engine::NextFrame();
    }
}

}  // namespace

void Start::OnCreated() {
    runtime::LogInfo("The clicker module has started.");
    if (const auto loading = Game::GameLoading::Instance()) loading->HideLoading(0);

    // "UI/Clicker" is the short name of Assets/Game/GameAsset/UI/Clicker.prefab.
    auto& loader = Zorn::Core::AssetLoader::Installed();
    const auto screen = Zorn::Core::AssetLoader::Instantiate(loader.LoadAsset("UI/Clicker"), GetNode());
    if (!screen) throw runtime::IoError("The content has no template UI/Clicker.");

    if (const int clicks = ClicksAsked(); clicks > 0) ClickThenQuit(screen, clicks);
}

runtime::Task<> Start::ClickThenQuit(engine::Ref<engine::Node> screen, int clicks) {
    int exitCode = 1;
    try {
        // A widget made in this frame has its place once the interface has been laid out.
        co_await engine::NextFrame();
        const auto button = screen->Find("Button");
        if (!button) throw runtime::IoError("The template UI/Clicker has no Button.");
        for (int i = 0; i < clicks; ++i) {
            co_await ClickOn(*button);
            // The first click loads the clip, which plays once it is there.
            if (i == 0) co_await Expect([] { return Plays("Pop"); }, "The pop's sound");
        }

        const auto labelNode = screen->Find("Label");
        const auto label = labelNode ? labelNode->GetComponent<engine::Text>() : nullptr;
        if (!label) throw runtime::IoError("The template UI/Clicker has no Label.");
        const auto expected = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
        if (label->GetText() != expected) {
            throw runtime::InvalidOperationError("The label says \"" + label->GetText() + "\", not \"" + expected +
                                                 "\".");
        }
        runtime::LogInfo("All " + std::to_string(clicks) + " clicks were counted, and the pop was heard.");
        exitCode = 0;
    } catch (...) {
        runtime::LogException(std::current_exception());
    }
    engine::RequestQuit(exitCode);
}

}  // namespace Clicks
