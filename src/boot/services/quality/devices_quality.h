#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "boot/services/quality/quality_config.h"
#include "runtime/format.h"

namespace Game {

/// The thresholds of the tiers.
class DevicesQualityBase {
public:
    [[nodiscard]] static QualityLevelType DeviceLevel() { return mCurrentHardWareLevel; }

    static constexpr std::int32_t mMemoryQuality_Levelone = 1124;
    static constexpr std::int32_t mMemoryQuality_Leveltwo = 1600;
    static constexpr std::int32_t mCpuQuality_Levelone = 1490;
    static constexpr std::int32_t mCpuQuality_Leveltwo = 1520;
    static constexpr std::int32_t mGpuQuality_Levelone = 512;
    static constexpr std::int32_t mGpuQuality_Leveltwo = 1024;

protected:
    static inline QualityLevelType mCurrentHardWareLevel = QualityLevelType::Medium;
};

/// Sorts the device into a tier from its memory, processor and graphics scores (0 best, 3 weakest), corrected by the
/// hardware tables. `VeryLow` is never the result. Main thread only.
class DevicesQuality final : public DevicesQualityBase {
public:
    DevicesQuality() = delete;

    /// Loads the tables and computes the tier.
    static void Initialize();
    static void ComputeHardwarePerformance();

    [[nodiscard]] static std::int32_t GetMemoryQuality();
    [[nodiscard]] static std::int32_t GetCpuQuality();
    [[nodiscard]] static std::int32_t GetGpuQuality();

    [[nodiscard]] static std::int32_t CpuQuality() { return mCpuQuality; }
    [[nodiscard]] static std::int32_t GpuQuality() { return mGpuQuality; }
    [[nodiscard]] static std::int32_t MemoryQuality() { return mMemoryQuality; }
    [[nodiscard]] static std::int32_t HardWareWidth() { return mHardWareWidth; }
    [[nodiscard]] static bool ChangeResolutioned() { return mChangeResolutioned; }

    /// A plain preference's text as a number; 0 when it is missing, empty or no number.
    [[nodiscard]] static std::int32_t ReadInt32(std::string_view name);

    /// Stores the value's text as a plain preference, and saves the preferences at once.
    template <class T>
    static void SaveValue(std::string_view name, const T& value) {
        SaveText(name, runtime::Value(value).ToString());
    }

private:
    static void SaveText(std::string_view name, const std::string& text);

    static inline std::int32_t mCpuQuality = 1;
    static inline std::int32_t mGpuQuality = 1;
    static inline std::int32_t mMemoryQuality = 1;
    static inline std::int32_t mHardWareWidth = 1;
    static inline bool mChangeResolutioned = false;
};

enum class QualityChangeType : std::int32_t { Success = 0, Warning = 1, Error = 2 };

/// Applies graphic levels to the engine and keeps the tier and the stored graphic level together. Main thread only.
class QualitySetting {
public:
    QualitySetting() = delete;

    /// Computes the tier, starts the system settings and applies their graphic level; on a first start the tier's
    /// level replaces the default one and the settings count as saved.
    static void Init();
    static void InitSystemSetting(bool first);

    /// Stores the level (no better than VeryLow on a VeryLow device asked for Low) and applies it.
    static void SetCurLevel(QualityLevelType type);
    static void SetGraphicLevel(QualityLevelType type);
    [[nodiscard]] static QualityChangeType CanChange(QualityLevelType type);

    [[nodiscard]] static bool s_ChangeResolution();
    static void set_s_ChangeResolution(bool value);
    [[nodiscard]] static std::int32_t s_ResolutionWidth();
    static void set_s_ResolutionWidth(std::int32_t value);

    /// The tier's settings after Init; null without a table.
    [[nodiscard]] static const ConfQualitySetting* HardQuality() { return s_HardQuality; }

    static void SetQuality(const ConfQualitySetting* /*curQuality*/) {}
    static void SetFxQuality(const ConfQualityFxInfo* /*fx_info*/) {}
    /// The width to render at: the larger of `defaultWidth` and the known chip's, where that chip asks for a change
    /// of resolution; `defaultWidth` otherwise. Nothing is applied.
    [[nodiscard]] static std::int32_t ComputeResolution(std::int32_t defaultWidth) {
        return DevicesQuality::ChangeResolutioned() ? std::max(defaultWidth, DevicesQuality::HardWareWidth())
                                                    : defaultWidth;
    }

private:
    static inline const ConfQualitySetting* s_HardQuality = nullptr;
};

}  // namespace Game
