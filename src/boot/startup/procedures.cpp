#include "boot/startup/procedures.h"

#include <memory>
#include <utility>

#include "boot/services/config/game_consts.h"
#include "boot/services/config/launch_keys.h"
#include "boot/services/device/device_tools.h"
#include "boot/startup/bundle_update_manager.h"
#include "boot/startup/game_loading.h"
#include "boot/startup/hotfix_assemblies_loader.h"
#include "boot/startup/init.h"
#include "boot/startup/zorn_asset_loader.h"
#include "content/download/downloader.h"
#include "content/versions/versions.h"
#include "core/async/coroutine_manager.h"
#include "core/hotfix/hotfix_manager.h"
#include "core/reflection/type_resolve_manager.h"
#include "core/utility/log.h"
#include "core/utility/random.h"
#include "engine/device/typed_preferences.h"
#include "engine/loop/wait.h"
#include "publisher_sdk/stats_manager.h"

namespace Game::Procedure {
namespace {

namespace Log = Zorn::Core::Utility::Log;

/// The loading line of the hand-over, with the percentage in its place.
constexpr int kEnteringGameText = 2;

}  // namespace

runtime::Task<> ProcedureLaunch::OnInit(ProcedureOwner& procedureOwner) {
    co_await ProcedureBase::OnInit(procedureOwner);
    Zorn::Core::CoroutineManager::Instance().Initialize();
    co_await LaunchKeys::Initialize();
    co_await ZornAssetLoader::Initialize();
    while (!zorn::asset::Versions::Initialized) co_await engine::NextFrame();
}

void ProcedureLaunch::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    DeviceTools::Instance().Initialize();
    // Opens the encrypted store, and makes its key on the first run.
    static_cast<void>(engine::TypedPreferences::Instance());
    Zorn::Core::RealTimer::Reset();
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    ChangeState<ProcedureDownLoad>(&procedureOwner);
}

runtime::Task<> ProcedureDownLoad::OnInit(ProcedureOwner& procedureOwner) {
    co_await ProcedureBase::OnInit(procedureOwner);
    zorn::asset::Downloader::DownloadURL = GameConsts::Path::GetCDNPath(bundlesOSSDir);
    BundleUpdateManager::GetInstance();
}

void ProcedureDownLoad::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    Init::RunDetached(CheckContent());
}

runtime::Task<> ProcedureDownLoad::CheckContent() {
    Log::PrintWarning("ProcedureDownLoad.OnEnter");
    co_await BundleUpdateManager::Instance().Init();
    Log::PrintWarning("资源检查结束");
}

void ProcedureDownLoad::OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    auto& updates = BundleUpdateManager::Instance();
    if (std::exchange(updates.retryRequested, false)) {
        Init::RunDetached(CheckContent());
        return;
    }
    if (!updates.isInitializationOver) return;
    Log::PrintWarning("ProcedureDownLoad OnUpdate 01");
    updates.isInitializationOver = false;
    ChangeState<ProcedureMain>(&procedureOwner);
}

void ProcedureMain::OnEnter(ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    Init::RunDetached(HandOver());
}

void ProcedureMain::OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // The hand-over stopped and the player asked to try again: what it fetched goes, and the update runs first.
    if (const auto updates = BundleUpdateManager::TryGetInstance();
        updates && std::exchange(updates->retryRequested, false)) {
        HotfixAssembliesLoader::Forget();
        ChangeState<ProcedureDownLoad>(&procedureOwner);
    }
}

runtime::Task<> ProcedureMain::HandOver() {
    Log::PrintWarning("ProcedureMain.OnEnter");
    Zorn::Core::AssetLoader::Instance = std::make_shared<ZornAssetLoader>();
    if (const auto loading = GameLoading::Instance()) {
        loading->ShowLoading(1, LaunchKeys::GetLocalText(kEnteringGameText), true, GameLoading::ELoadingBgType::Normal);
    }

    auto& loader = HotfixAssembliesLoader::Instance();
    co_await loader.LoadDllsAsync();
    co_await loader.LoadHotfixDllsAsync();
    if (HotfixAssembliesLoader::GetAssetData(HybridDefine::HotfixDLLName).empty()) {
        throw BootStop("The game's code is missing or damaged: it could not be downloaded whole.");
    }
    loader.StartHotfixLogic();

    auto& types = Zorn::Core::TypeResolveManager::Instance();
    types.Initialize();
    types.AddAssembly("Game", false);
    types.AddAssembly("Game.Hotfix", true);
    Zorn::Core::HotfixManager::Instance().Initialize("Game.Hotfix");
    StatsManager::Instance().SentEvent("enter_game");
}

}  // namespace Game::Procedure
