#include "app/client.h"

#include "content/register_types.h"
#include "core/register_types.h"
#include "engine/assets/scene_loader.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/loop/loop.h"
#include "engine/register_types.h"
#include "engine/render/display.h"
#include "publisher_sdk/register_types.h"
#include "runtime/log.h"

namespace zorn::app {
namespace {

void RegisterEveryLibrary() {
    engine::RegisterTypes();
    zorn::asset::RegisterTypes();
    Zorn::Core::RegisterTypes();
    publisher_sdk::RegisterTypes();
}

/// The package's first scene, in the order of its paths.
engine::Ref<engine::Scene> OpenFirstScene() {
    const auto scenes = engine::SceneLoader::ScenesInBuild();
    if (scenes.empty()) throw runtime::IoError("The package holds no scene in its folder \"Scenes\".");
    const auto scene = engine::SceneLoader::Load(scenes.front(), engine::SceneMode::Single);
    if (!scene) throw runtime::IoError("The first scene, " + scenes.front() + ", could not be opened.");
    return scene;
}

void RunFrames(const ClientOptions& options) {
    for (int frame = 0; !engine::QuitRequested() && (options.frames == 0 || frame < options.frames); ++frame) {
        engine::RunFrame();
        // Without a window nobody watches, so a frame need not wait for its time.
        if (!options.headless) engine::PaceFrame();
    }
}

}  // namespace

int RunClient(const ClientOptions& options) {
    auto& application = engine::Application();
    application.SetFolders(options.package, options.data);
    application.arguments = options.arguments;
    if (options.size) engine::Screen().displaySize = *options.size;

    const bool ranThrough = runtime::Guarded([&] {
        if (options.headless) {
            engine::OpenHeadlessDisplay();
        } else {
            engine::OpenWindow(application.productName);
        }
        RegisterEveryLibrary();
        engine::RunLoadHooks();
        OpenFirstScene();
        RunFrames(options);
        if (!options.screenshot.empty()) engine::SaveScreenshot(options.screenshot);
    });
    engine::Shutdown();
    return ranThrough ? engine::ExitCode() : 1;
}

}  // namespace zorn::app
