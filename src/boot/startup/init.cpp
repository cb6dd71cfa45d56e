#include "boot/startup/init.h"

#include <algorithm>
#include <cmath>

#include "boot/services/config/remote_cfg.h"
#include "boot/services/quality/devices_quality.h"
#include "boot/startup/bundle_update_manager.h"
#include "boot/startup/game_loading.h"
#include "boot/startup/procedures.h"
#include "core/device/path_utils.h"
#include "core/events/event_manager.h"
#include "core/utility/log.h"
#include "core/utility/plugin_tool.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/loop/time.h"
#include "engine/loop/wait.h"
#include "engine/render/quality.h"
#include "presentation/ui/safe_area.h"
#include "publisher_sdk/stats_manager.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

namespace Log = Zorn::Core::Utility::Log;

/// What a tier leaves of the fitted resolution.
float TierFactor(QualityLevelType level) {
    switch (level) {
        case QualityLevelType::Medium: return 0.85F;
        case QualityLevelType::Low:
        case QualityLevelType::VeryLow: return 0.75F;
        default: return 1;
    }
}

}  // namespace

void Init::Describe(runtime::TypeBuilder<Init>& type) {
    type.Base<engine::Component>().Field("HotfixModule", &Init::HotfixModule);
}

void Init::Initialize() {
    engine::Time::SetTargetFrameRate(30);
    engine::Application().runInBackground = true;
    engine::Screen().neverSleep = true;
    PathUtils::Initialize();
    static_cast<void>(Zorn::Core::PluginTool::Instance().Initialize());
    DevicesQuality::Initialize();
    FitDynamicResolution();
    Zorn::Core::EventManager::Instance().Initialize();
}

void Init::FitDynamicResolution() {
    auto& screen = engine::Screen();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    m_CurScale = std::min(1080.0F / height, 1920.0F / width);

    const auto level = DevicesQualityBase::DeviceLevel();
    if (m_CurScale < 1) {
        const float factor = TierFactor(level);
        const float fittedWidth = width * m_CurScale * factor;
        const float fittedHeight = height * m_CurScale * factor;
        screen.resolution = engine::Vector2Int(static_cast<int>(fittedWidth), static_cast<int>(fittedHeight));
        screen.fullScreen = true;
    }

    switch (level) {
        case QualityLevelType::High: engine::RenderQuality().level = 3; break;
        case QualityLevelType::Medium: engine::RenderQuality().level = 2; break;
        case QualityLevelType::Low: engine::RenderQuality().level = 1; break;
        case QualityLevelType::VeryLow: engine::RenderQuality().level = 0; break;
        default: break;
    }
}

void Init::OnCreated() { RunDetached(Boot()); }

void Init::RunDetached(runtime::Task<> step) { Watch(std::move(step)); }

runtime::Task<> Init::Watch(runtime::Task<> step) {
    try {
        co_await step;
    } catch (...) {
        runtime::LogException(std::current_exception());
        onBootFailed(std::current_exception());
        BundleUpdateManager::ShowStopped(std::current_exception());
    }
}

runtime::Task<> Init::Boot() {
    Log::PrintWarning("Init.Start 00");
    SafeAreaSystem::Initialize();
    // Each of these waits only if it must: the first scene usually holds the loading screen already, and the
    // endpoints are always set by the time their reading ends.
    while (GameLoading::Instance() == nullptr) co_await engine::NextFrame();
    GameLoading::Instance()->ShowLoading(1, "", false, GameLoading::ELoadingBgType::Normal);
    co_await StatsManager::Instance().Init();
    co_await RemoteCfg::Initialize();
    while (RemoteCfg::Current() == nullptr) co_await engine::NextFrame();
    Log::PrintWarning("Init.Start 01");
    co_await StartProcedure();
}

runtime::Task<> Init::StartProcedure() {
    m_ProcedureFsm = std::make_unique<Procedure::ProcedureManager>();
    std::vector<std::unique_ptr<Procedure::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<Procedure::ProcedureLaunch>());
    procedures.push_back(std::make_unique<Procedure::ProcedureDownLoad>());
    procedures.push_back(std::make_unique<Procedure::ProcedureMain>());
    co_await m_ProcedureFsm->Initialize(std::move(procedures));
    m_ProcedureFsm->StartProcedure<Procedure::ProcedureLaunch>();
}

}  // namespace Game
