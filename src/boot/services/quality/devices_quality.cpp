#include "boot/services/quality/devices_quality.h"

#include <algorithm>
#include <charconv>

#include "core/utility/log.h"
#include "core/utility/plugin_tool.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/quality.h"

namespace Game {
namespace {

std::int32_t Clamped(std::int32_t score) { return std::clamp(score, 0, 3); }

/// The processor as the device's helper class describes it; empty when the helper cannot tell.
std::string MobileCpuInfo() {
    try {
        return Zorn::Core::PluginTool::Instance().GetMobileCPUInfo();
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

}  // namespace Game
