#include "app/client.h"

#include "account_sdk/register_types.h"
#include "boot/startup/bundle_update_manager.h"
#include "boot/startup/init.h"
#include "boot/startup/register_types.h"
#include "engine/assets/scene_loader.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/loop/loop.h"
#include "engine/net/network_settings.h"
#include "engine/register_types.h"
#include "engine/render/display.h"
#include "matchview/register_types.h"
#include "runtime/log.h"

namespace zorn::app {
namespace {

/// The package's first scene, in the order of its paths.
std::string FirstScene() {
    const auto scenes = engine::SceneLoader::ScenesInBuild();
    if (scenes.empty()) throw runtime::IoError("The package holds no scene in its folder \"Scenes\".");
    return scenes.front();
}

void OpenScene(const std::string& path) {
    if (!engine::SceneLoader::Load(path, engine::SceneMode::Single))
        throw runtime::IoError("The first scene, " + path + ", could not be opened.");
}

/// The exit code of a headless run that cannot go on without somebody to answer it.
constexpr int kNobodyToAsk = 3;

/// Without a window there is nobody to answer a prompt or to see that the boot has stopped, so either ends the run.
void EndWhenTheBootStops() {
    Game::Init::onBootFailed += [](const std::exception_ptr&) {
        runtime::LogError("The boot has stopped on an error.");
        engine::RequestQuit(kNobodyToAsk);
    };
    Game::BundleUpdateManager::onPrompt += [](const std::string& question) {
        runtime::LogError("The update asks what nobody can answer without a window: " + question);
        engine::RequestQuit(kNobodyToAsk);
    };
}

void RunFrames(const ClientOptions& options) {
    for (int frame = 0; !engine::QuitRequested() && (options.frames == 0 || frame < options.frames); ++frame) {
        engine::RunFrame();
        engine::PaceFrame();
    }
}

}  // namespace

int RunClient(const ClientOptions& options) {
    auto& application = engine::Application();
    application.SetFolders(options.package, options.data);
    application.arguments = options.arguments;
    engine::Network().trustedCertificates = options.certificates.string();
    if (options.size) engine::Screen().displaySize = *options.size;

    const bool ranThrough = runtime::Guarded([&] {
        // Before anything starts, so that a folder that is no package is told in one line.
        const auto firstScene = FirstScene();
        if (options.headless) {
            engine::OpenHeadlessDisplay();
        } else {
            engine::OpenWindow(application.productName);
        }
        engine::RegisterTypes();
        boot_startup::RegisterLayersAboveTheEngine();
        account_sdk::RegisterTypes();
        Game::RegisterMatchviewTypes();
        if (options.headless) EndWhenTheBootStops();
        engine::RunLoadHooks();
        OpenScene(firstScene);
        RunFrames(options);
        if (!options.screenshot.empty()) engine::SaveScreenshot(options.screenshot);
    });
    engine::Shutdown();
    return ranThrough ? engine::ExitCode() : 1;
}

}  // namespace zorn::app
