#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"

namespace Game {

/// A device's tier; a smaller number is a better device.
enum class QualityLevelType : std::int32_t { High = 0, Medium = 1, Low = 2, VeryLow = 3, Count = 4 };

[[nodiscard]] std::string_view Name(QualityLevelType type);

struct ConfQualitySetting {
    std::int32_t graphic_level = 0;
    std::int32_t loader_max_count = 0;
    std::int32_t loader_nor_count = 0;
    bool enable_unload = false;
    float unload_fixed = 0;
    bool enable_fx_visible = false;
    std::int32_t combine_vertex = 0;
    std::int32_t default_width = 0;
    std::int32_t fx_cache_count = 0;
};

struct ConfQualityBasicInfo {
    std::int32_t QualitySettingsLevel = 0;
    float ScreenResolution = 0;
    std::int32_t shader_lod = 0;
    bool enable_bloom = false;
    std::int32_t runtime_shadow = 0;
};

struct ConfQualityFxInfo {
    std::int32_t fx_level = 0;
    std::int32_t other_active_count = 0;
    std::int32_t skill_active_count = 0;
    bool enable_scene_fx = false;
};

struct ConfGraphicSetting {
    std::shared_ptr<ConfQualityBasicInfo> basic_setting;
    std::shared_ptr<ConfQualityFxInfo> fx_setting;
};

/// The settings of each tier, as "INI/ConfQuality" has them.
struct ConfQuality {
    std::shared_ptr<ConfQualitySetting> d_high, d_medium, d_low, d_very_low, d_medium_ios;
    std::shared_ptr<ConfGraphicSetting> g_high, g_medium, g_low, g_very_low, g_medium_ios;

    /// Throws FormatError for text that is no such record.
    [[nodiscard]] static std::shared_ptr<ConfQuality> Parse(std::string_view text);
};

struct ConfCPUHardWare {
    std::string cpu_name;
    std::int32_t level = 0;  ///< Taken off the processor's score.
    std::string adjust;      ///< "+", "-" or empty.
};

struct ConfGPUHardWare {
    std::string gpu_name;
    std::int32_t quality = 0;  ///< The score to use.
    bool change_resolution = false;
    std::int32_t max_resolution = 0;
    std::string adjust;
};

/// Known processors and graphics chips, as "INI/ConfHardWare" has them.
struct ConfHardWareConfig {
    std::vector<ConfCPUHardWare> CPUHardWare;
    std::vector<ConfGPUHardWare> GPUHardWare;

    [[nodiscard]] static std::shared_ptr<ConfHardWareConfig> Parse(std::string_view text);
};

struct ConfDeviceInfo {
    std::string DeviceName;
    std::int32_t Quality = 0;
    std::int32_t MaxResolution = 0;
};

struct ConfDeviceInfoConfig {
    std::vector<ConfDeviceInfo> DeviceLst;
};

/// Holds the quality table and the hardware tables from the package's resources. Main thread only.
class QualityInfoConfigManager final : public Zorn::Core::TSingleton<QualityInfoConfigManager> {
public:
    /// A table that the package lacks stays unloaded; one that is no JSON throws FormatError.
    void Initialize();

    [[nodiscard]] static const std::shared_ptr<ConfQuality>& confQuality() { return s_ConfQuality; }

    /// Null for another level, or without a table.
    [[nodiscard]] static const ConfQualitySetting* GetQualitySetting(QualityLevelType level);
    [[nodiscard]] static const ConfGraphicSetting* GetGraphicSetting(QualityLevelType level);

    [[nodiscard]] const std::vector<ConfCPUHardWare>* GetCPUHardWare() const;
    [[nodiscard]] const std::vector<ConfGPUHardWare>* GetGPUHardWare() const;

    /// The first entry whose name the device's contains, or else the first whose adjust rule takes it; null if none.
    [[nodiscard]] const ConfCPUHardWare* GetCPUHardWareByName(std::string_view cpuName) const;
    [[nodiscard]] const ConfGPUHardWare* GetGPUHardWareByName(std::string_view gpuName) const;

    /// No table of special devices is shipped.
    [[nodiscard]] const ConfDeviceInfoConfig* GetSpecialDeviceLst() const { return nullptr; }

    /// Public for the tables' tests: the text before the first digit, and the first run of digits (0 if none).
    [[nodiscard]] static std::string GetHardWareHeadName(std::string_view name);
    [[nodiscard]] static std::int32_t GetHardWareVer(std::string_view name);

    /// Whether an entry's name and rule ("+" newer, "-" older) take `deviceName`, both sides in lower case.
    [[nodiscard]] static bool AdjustHardWare(std::string_view entryName, std::string_view adjust,
                                             std::string_view deviceName);

private:
    friend TSingleton;
    QualityInfoConfigManager() = default;

    static inline std::shared_ptr<ConfQuality> s_ConfQuality;
    std::shared_ptr<ConfHardWareConfig> mHardWare;
};

}  // namespace Game
