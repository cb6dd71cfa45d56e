#include "app/client.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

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
#include "runtime/main_thread.h"
#include "runtime/types.h"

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

/// The exit code of a headless run whose gameplay module failed as it started.
constexpr int kModuleFailedToStart = 4;

/// How many frames after its loading a gameplay module may not throw in a headless run.
constexpr int kWatchedFrames = 30;

/// The name under which the boot looks for the gameplay module.
constexpr std::string_view kGameplayModule = "Game.Hotfix";

/// Fails unless the client can keep its files in `folder`, which it makes if need be: the downloads, the caches and
/// the preferences all go there, and nothing else would tell the player why they fail.
void CheckDataFolder(const std::filesystem::path& folder) {
    const auto refuse = [&](const std::string& reason) {
        throw runtime::IoError("The data folder " + folder.string() + " cannot be used: " + reason + ".");
    };
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        refuse("it is a file, not a folder");
    std::filesystem::create_directories(folder, error);
    if (error) refuse(error.message());
    // Only writing tells: a mode says nothing to root, and a folder may lie on a read-only file system.
    const auto probe = folder / ".zorn-write-test";
    {
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        if (!file || !(file << 'x').flush()) refuse(std::strerror(errno));
    }
    std::filesystem::remove(probe, error);
}

/// Counts the errors that hooks and routines throw on the main thread, which the frame loop logs and goes on from.
/// Made before the engine starts any thread, so that nothing logs while its sink is put in.
class ThrownOnTheMainThread {
public:
    ThrownOnTheMainThread() {
        mPrevious = runtime::SetLogSink([this](runtime::LogLevel level, std::string_view message) {
            if (level == runtime::LogLevel::Exception && runtime::IsMainThread()) ++mCount;
            if (mPrevious) mPrevious(level, message);
        });
    }
    ThrownOnTheMainThread(const ThrownOnTheMainThread&) = delete;
    ThrownOnTheMainThread& operator=(const ThrownOnTheMainThread&) = delete;
    ~ThrownOnTheMainThread() { runtime::SetLogSink(std::move(mPrevious)); }

    [[nodiscard]] int Count() const { return mCount; }

private:
    runtime::LogSink mPrevious;
    std::atomic<int> mCount = 0;
};

/// Ends a headless run whose gameplay module throws in its first frames: nobody would see the module stand still.
class StartWatch {
public:
    /// Once after each frame.
    void AfterFrame(int thrown) {
        if (!mLoadedAt) {
            if (runtime::FindModule(kGameplayModule))
                mLoadedAt = mFrame;
            else
                mBefore = thrown;
        }
        if (mLoadedAt && mFrame - *mLoadedAt <= kWatchedFrames && thrown > mBefore && !engine::QuitRequested()) {
            runtime::LogError("The gameplay module failed as it started: an error was thrown in its first frames.");
            engine::RequestQuit(kModuleFailedToStart);
        }
        ++mFrame;
    }

private:
    int mFrame = 0;
    int mBefore = 0;
    std::optional<int> mLoadedAt;
};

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

void RunFrames(const ClientOptions& options, const ThrownOnTheMainThread& thrown) {
    StartWatch watch;
    for (int frame = 0; !engine::QuitRequested() && (options.frames == 0 || frame < options.frames); ++frame) {
        engine::RunFrame();
        if (options.headless) watch.AfterFrame(thrown.Count());
        engine::PaceFrame();
    }
}

}  // namespace

void RegisterAllTypes() {
    engine::RegisterTypes();
    boot_startup::RegisterLayersAboveTheEngine();
    account_sdk::RegisterTypes();
    Game::RegisterMatchviewTypes();
}

int RunClient(const ClientOptions& options) {
    auto& application = engine::Application();
    application.SetFolders(options.package, options.data);
    application.arguments = options.arguments;
    engine::Network().trustedCertificates = options.certificates.string();
    if (options.size) engine::Screen().displaySize = *options.size;

    const ThrownOnTheMainThread thrown;
    const bool ranThrough = runtime::Guarded([&] {
        // Before anything starts, so that a folder that is no package, or one that cannot be written, is told in one
        // line.
        const auto firstScene = FirstScene();
        CheckDataFolder(options.data);
        RegisterAllTypes();
        // Its pictures are decoded on workers while the graphics context opens.
        engine::SceneLoader::Prefetch(firstScene);
        if (options.headless) {
            engine::OpenHeadlessDisplay();
        } else {
            engine::OpenWindow(application.productName);
        }
        if (options.headless) EndWhenTheBootStops();
        engine::RunLoadHooks();
        OpenScene(firstScene);
        RunFrames(options, thrown);
        if (!options.screenshot.empty()) engine::SaveScreenshot(options.screenshot);
    });
    engine::Shutdown();
    return ranThrough ? engine::ExitCode() : 1;
}

}  // namespace zorn::app
