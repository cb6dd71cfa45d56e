#include "boot/services/quality/devices_quality.h"

#include <algorithm>
#include <charconv>

#include "boot/services/settings/system_setting.h"
#include "core/utility/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/native/plugin_bridge.h"
#include "engine/render/quality.h"

namespace Game {
namespace {

constexpr auto kChangeResolutionKey = "s_ChangeResolutionKey";
constexpr auto kResolutionWidthKey = "s_ResolutionWidthKey";

std::int32_t Clamped(std::int32_t score) { return std::clamp(score, 0, 3); }

/// The processor as the device's helper class describes it; empty when the helper cannot tell.
std::string MobileCpuInfo() {
    try {
        return engine::PluginObject::Create("com.quillgame.utils.PluginTool").Call<std::string>("GetCpuInfo");
    } catch (const std::exception& error) {
        runtime::LogWarning(std::string("No processor description: ") + error.what());
        return {};
    }
}

}  // namespace

void DevicesQuality::Initialize() {
    QualityInfoConfigManager::Instance().Initialize();
    ComputeHardwarePerformance();
}

std::int32_t DevicesQuality::GetMemoryQuality() {
    const auto memory = engine::Device().memoryMegabytes;
    if (memory <= mMemoryQuality_Levelone) return 2;
    return memory <= mMemoryQuality_Leveltwo ? 1 : 0;
}

std::int32_t DevicesQuality::GetCpuQuality() {
    if (engine::Device().memoryMegabytes <= mMemoryQuality_Levelone) return 2;
    const auto frequency = engine::Device().processorMegahertz;
    std::int32_t score = frequency < mCpuQuality_Levelone ? 2 : frequency <= mCpuQuality_Leveltwo ? 1 : 0;
    if (const auto* entry = QualityInfoConfigManager::Instance().GetCPUHardWareByName(MobileCpuInfo()))
        score -= entry->level;
    return Clamped(score);
}

std::int32_t DevicesQuality::GetGpuQuality() {
    const auto* entry = QualityInfoConfigManager::Instance().GetGPUHardWareByName(engine::GraphicsDevice().name);
    if (entry != nullptr) {
        mHardWareWidth = entry->max_resolution;
        mChangeResolutioned = entry->change_resolution;
    }
    const auto memory = engine::GraphicsDevice().memoryMegabytes;
    if (memory < mGpuQuality_Levelone) return 2;
    std::int32_t score = mGpuQuality;
    if (memory > mGpuQuality_Leveltwo) score = 0;
    if (entry != nullptr) score = entry->quality;
    if (memory < mGpuQuality_Leveltwo && score <= 1) score = 1;
    return Clamped(score);
}

void DevicesQuality::ComputeHardwarePerformance() {
    mCpuQuality = mGpuQuality = mMemoryQuality = 0;
    mMemoryQuality = GetMemoryQuality();
    mCpuQuality = GetCpuQuality();
    mGpuQuality = GetGpuQuality();

    auto tier = QualityLevelType::Medium;
    if (mGpuQuality == 0) {
        if (mCpuQuality == 0 && mMemoryQuality == 0) tier = QualityLevelType::High;
        if (mMemoryQuality == 2) tier = QualityLevelType::Low;
    } else if (mGpuQuality == 1) {
        if (mMemoryQuality == 2 || mCpuQuality >= 2) tier = QualityLevelType::Low;
    } else {
        tier = QualityLevelType::Low;
    }
    mCurrentHardWareLevel = tier;
    Zorn::Core::Utility::Log::PrintWarning(
        "Device Quality:\n\tHard Ware: {0}, \n\tCpu Quality: {1}\n\tMemory Quality: {2})\n\tGpu Quality: {3})",
        Name(tier), mCpuQuality, mMemoryQuality, mGpuQuality);
}

std::int32_t DevicesQuality::ReadInt32(std::string_view name) {
    const auto text = engine::Preferences::Instance().GetString(name);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void DevicesQuality::SaveText(std::string_view name, const std::string& text) {
    auto& preferences = engine::Preferences::Instance();
    preferences.SetString(name, text);
    preferences.Save();
}

// Applying levels.

void QualitySetting::Init() {
    DevicesQuality::Initialize();
    s_HardQuality = QualityInfoConfigManager::GetQualitySetting(DevicesQuality::DeviceLevel());
    const bool first = !SystemSetting::Initialize();
    InitSystemSetting(first);
    SetCurLevel(static_cast<QualityLevelType>(SystemSetting::display_setting().graphic_level()));
}

void QualitySetting::InitSystemSetting(bool first) {
    if (s_HardQuality == nullptr || !first) return;
    SystemSetting::display_setting().set_graphic_level(s_HardQuality->graphic_level);
    SystemSetting::save(true);
}

void QualitySetting::SetCurLevel(QualityLevelType type) {
    if (type == QualityLevelType::Low && DevicesQuality::DeviceLevel() == QualityLevelType::VeryLow)
        type = QualityLevelType::VeryLow;
    SystemSetting::display_setting().set_graphic_level(static_cast<std::int32_t>(type));
    SetGraphicLevel(type);
}

void QualitySetting::SetGraphicLevel(QualityLevelType type) {
    const auto* setting = QualityInfoConfigManager::GetGraphicSetting(type);
    if (setting == nullptr || !setting->basic_setting) return;
    engine::RenderQuality().level = setting->basic_setting->QualitySettingsLevel;
    engine::RenderQuality().maxShaderDetail = setting->basic_setting->shader_lod;
}

QualityChangeType QualitySetting::CanChange(QualityLevelType type) {
    const auto tier = DevicesQuality::DeviceLevel();
    if (type >= tier) return QualityChangeType::Success;
    const bool weak = tier == QualityLevelType::Low || tier == QualityLevelType::VeryLow;
    return weak && type == QualityLevelType::High ? QualityChangeType::Error : QualityChangeType::Warning;
}

bool QualitySetting::s_ChangeResolution() {
    return engine::Preferences::Instance().HasKey(kChangeResolutionKey) &&
           DevicesQuality::ReadInt32(kChangeResolutionKey) == 1;
}

void QualitySetting::set_s_ChangeResolution(bool value) {
    DevicesQuality::SaveValue(kChangeResolutionKey, value ? 1 : 0);
}

std::int32_t QualitySetting::s_ResolutionWidth() {
    if (!engine::Preferences::Instance().HasKey(kResolutionWidthKey)) return engine::Screen().Width();
    return DevicesQuality::ReadInt32(kResolutionWidthKey);
}

void QualitySetting::set_s_ResolutionWidth(std::int32_t value) {
    DevicesQuality::SaveValue(kResolutionWidthKey, value);
}

}  // namespace Game
