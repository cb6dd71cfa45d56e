#include "game_start.h"

#include <algorithm>

#include "boot/services/caches/component_pool.h"
#include "boot/services/caches/ref_cache_manager.h"
#include "boot/services/quality/devices_quality.h"
#include "boot/startup/game_loading.h"
#include "content/operations/clear_files.h"
#include "content/versions/versions.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"
#include "picture_hooks.h"
#include "presentation/badges/reddot_manager.h"
#include "presentation/effects/particle_res_manager.h"
#include "presentation/localization/localizer.h"
#include "presentation/ui/ui_atlas_manager.h"
#include "runtime/log.h"

namespace Demo {
namespace {

/// What follows "--screen", or empty.
std::string ScreenNamed() {
    const auto& arguments = engine::Application().arguments;
    const auto flag = std::ranges::find(arguments, "--screen");
    return flag != arguments.end() && flag + 1 != arguments.end() ? *(flag + 1) : "";
}

/// The exit code when the command line names a screen that the sample does not have.
constexpr int kNoSuchScreen = 2;

/// Whether there is a screen of that name; logs the names there are if not.
bool IsScreen(const std::string& name) {
    const auto& screens = Screens();
    if (std::ranges::find(screens, name, &ScreenEntry::name) != screens.end()) return true;
    std::string names;
    for (const auto& screen : screens) names += (names.empty() ? "" : ", ") + screen.name;
    runtime::LogError("There is no screen \"" + name + "\"; the sample's screens are " + names + ".");
    return false;
}

/// Deletes the downloaded files that the content in use no longer lists: what earlier versions left. A game does so
/// once it has started, when nothing of the old content can be in use any more.
runtime::Task<> FreeOldVersions() {
    const auto clearing = zorn::asset::Versions::ClearAsync();
    co_await clearing->Task();
    if (clearing->status() == zorn::asset::OperationStatus::Failed) {
        runtime::LogWarning("The files of earlier versions could not all be freed: " + clearing->error());
    } else if (const auto freed = clearing->max(); freed > 0) {
        runtime::LogInfo("Freed " + std::to_string(freed) + (freed == 1 ? " file" : " files") +
                         " of earlier versions.");
    }
}

/// A screen-covering canvas, drawn at 1280 by 720 and scaled to fit. It lies before the main camera, so that the
/// effects shown in it are drawn among its widgets.
engine::Ref<engine::Node> MakeCanvas() {
    const auto node = engine::Node::Create("Screens");
    const auto canvas = node->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    canvas->mode = engine::CanvasMode::Camera;
    canvas->camera = engine::Camera::Main();
    node->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
    return node;
}

}  // namespace

void GameStart::OnCreated() {
    sInstance = this;
    runtime::LogInfo("The sample's gameplay module " SAMPLE_MODULE_VERSION " has started.");
    if (const auto loading = Game::GameLoading::Instance()) loading->HideLoading(0);
    // The disposable caches count down in steps of their own length.
    InvokeRepeating([] { Game::RefCacheManager::instance().Tick(); }, Game::RefCacheManager::TICK_INTERVAL,
                    Game::RefCacheManager::TICK_INTERVAL);
    StartRoutine(Begin(this, ScreenNamed()));
}

void GameStart::OnFrame() { Game::ComponentPool::Instance().Tick(); }

void GameStart::OnDestroyed() { RemovePictureHooks(); }

engine::Routine GameStart::Begin(engine::Ref<GameStart> self, std::string named) {
    if (!named.empty() && !IsScreen(named)) {
        engine::RequestQuit(kNoSuchScreen);
        co_return;
    }
    FreeOldVersions();
    // The system leaves these to the game, which knows when its content is there.
    Game::QualitySetting::Init();
    co_await Game::ParticleResManager::Instance().LoadEffectConfig();
    co_await Game::ReddotManager::Instance().Initialize();
    co_await Game::UIAtlasManager::Instance().LoadAtlasConfig();
    if (!self) co_return;
    InstallPictureHooks();
    I18n::Localizer::Initialize();

    self->Show(named.empty() ? "menu" : named);
    if (!named.empty()) PlayThenQuit(self, named);
}

void GameStart::Show(const std::string& name) {
    const auto& screens = Screens();
    const auto entry = std::ranges::find(screens, name, &ScreenEntry::name);
    if (entry == screens.end()) throw runtime::ArgumentError("There is no screen \"" + name + "\".");

    if (mScreen) mScreen->Close();
    if (mRoot) engine::DestroyNow(mRoot);
    mScreen = entry->make();
    mRoot = MakeCanvas();
    mRoot->SetParent(GetNode(), engine::Keep::LocalPlacement);
    mScreen->Open(*mRoot);
    if (name != "menu") AddBackButton();
    runtime::LogInfo("Screen " + name + " is open.");
}

void GameStart::AddBackButton() {
    const auto back = Build("UI/Back", *mRoot);
    back->GetComponent<engine::Button>()->onClick += [] {
        if (const auto start = Instance()) start->Show("menu");
    };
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
