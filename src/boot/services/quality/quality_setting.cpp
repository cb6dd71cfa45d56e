/*
 * Picks the graphics level at start, keeps it in the display settings and applies it to the
 * engine's render quality. Init finds the device's tier, loads the stored settings, seeds the
 * level on a first run and then applies it through SetCurLevel.
 */
#include "boot/services/quality/devices_quality.h"
#include "boot/services/settings/system_setting.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/render/quality.h"

namespace Game {
namespace {

constexpr auto kChangeResolutionKey = "s_ChangeResolutionKey";
constexpr auto kResolutionWidthKey = "s_ResolutionWidthKey";

}  // namespace

void QualitySetting::Init() {
    DevicesQuality::Initialize();
    // Null without a quality table or a section for this tier; InitSystemSetting then leaves the
    // level as the defaults have it.
    s_HardQuality = QualityInfoConfigManager::GetQualitySetting(DevicesQuality::DeviceLevel());
    const bool first = !SystemSetting::Initialize();
    InitSystemSetting(first);
    SetCurLevel(static_cast<QualityLevelType>(SystemSetting::display_setting().graphic_level()));
}

void QualitySetting::InitSystemSetting(bool first) {
    // Without a record the saved flag is not set either, so the next start counts as a first run
    // again.
    if (s_HardQuality == nullptr || !first) return;
    SystemSetting::display_setting().set_graphic_level(s_HardQuality->graphic_level);
    SystemSetting::save(true);
}

void QualitySetting::SetCurLevel(QualityLevelType type) {
    // A VeryLow device turns a request for Low into VeryLow, and the adjusted level is the one
    // stored.
    if (type == QualityLevelType::Low && DevicesQuality::DeviceLevel() == QualityLevelType::VeryLow)
        type = QualityLevelType::VeryLow;
    SystemSetting::display_setting().set_graphic_level(static_cast<std::int32_t>(type));
    SetGraphicLevel(type);
}

// Without a record the engine keeps its present quality.
void QualitySetting::SetGraphicLevel(QualityLevelType type) {
    const auto* setting = QualityInfoConfigManager::GetGraphicSetting(type);
    if (setting == nullptr || !setting->basic_setting) return;
    engine::RenderQuality().level = setting->basic_setting->QualitySettingsLevel;
    engine::RenderQuality().maxShaderDetail = setting->basic_setting->shader_lod;
}

// Smaller numbers are better tiers, so `>=` means the device's own tier or a lighter one. High
// gives Warning on a Medium device and Error on a Low one; Medium on a VeryLow device gives
// Warning.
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

// Until a width is stored, this follows the screen's width at each call.
std::int32_t QualitySetting::s_ResolutionWidth() {
    if (!engine::Preferences::Instance().HasKey(kResolutionWidthKey)) return engine::Screen().Width();
    return DevicesQuality::ReadInt32(kResolutionWidthKey);
}

void QualitySetting::set_s_ResolutionWidth(std::int32_t value) {
    DevicesQuality::SaveValue(kResolutionWidthKey, value);
}

}  // namespace Game
