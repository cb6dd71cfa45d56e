#include "game_start.h"

#include <algorithm>

#include "boot/startup/game_loading.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "runtime/log.h"

namespace Demo {
namespace {

/// What follows "--screen", or empty.
std::string ScreenNamed() {
    const auto& arguments = engine::Application().arguments;
    const auto flag = std::ranges::find(arguments, "--screen");
    return flag != arguments.end() && flag + 1 != arguments.end() ? *(flag + 1) : "";
}

/// A screen-covering canvas, drawn at 1280 by 720 and scaled to fit.
engine::Ref<engine::Node> MakeCanvas() {
    const auto node = engine::Node::Create("Screens");
    node->AddComponent<engine::Canvas>()->sortingOrder = 10;
    node->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
    return node;
}

}  // namespace

void GameStart::OnCreated() {
    sInstance = this;
    runtime::LogInfo("The sample's gameplay module " SAMPLE_MODULE_VERSION " has started.");
    if (const auto loading = Game::GameLoading::Instance()) loading->HideLoading(0);

    const auto named = ScreenNamed();
    Show(named.empty() ? "menu" : named);
    if (!named.empty()) PlayThenQuit(this, named);
}

void GameStart::Show(const std::string& name) {
    const auto& screens = Screens();
    const auto entry = std::ranges::find(screens, name, &ScreenEntry::name);
    if (entry == screens.end()) throw runtime::ArgumentError("There is no screen \"" + name + "\".");

    if (mRoot) engine::DestroyNow(mRoot);
    mScreen = entry->make();
    mRoot = MakeCanvas();
    mRoot->SetParent(GetNode(), engine::Keep::LocalPlacement);
    mScreen->Open(*mRoot);
    runtime::LogInfo("Screen " + name + " is open.");
}

runtime::Task<> GameStart::PlayThenQuit(engine::Ref<GameStart> self, std::string name) {
    int exitCode = 1;
    try {
        co_await self->mScreen->PlayThrough();
        runtime::LogInfo("Screen " + name + " did its job.");
        exitCode = 0;
    } catch (...) {
        runtime::LogError("Screen " + name + " did not do its job.");
        runtime::LogException(std::current_exception());
    }
    engine::RequestQuit(exitCode);
}

}  // namespace Demo
