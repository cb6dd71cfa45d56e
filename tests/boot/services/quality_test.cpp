/*
 * Checks how a device is graded and what follows from the grade. Tests set the global device
 * values and write the configuration files, then have the scores for memory, processor and
 * graphics computed, where a higher score means a weaker part. The scores give a tier, and on a
 * first start the tier picks the graphic level whose settings reach the renderer. Configuration
 * has to be on disk before the code that loads it runs.
 */
#include <gmock/gmock.h>

#include "boot/services/quality/devices_quality.h"
#include "boot/services/settings/system_setting.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/render/quality.h"
#include "runtime/files.h"
#include "support/captured_log.h"

namespace Game {
namespace {

void WriteResource(std::string_view name, std::string_view text) {
    runtime::ReplaceFile(runtime::JoinPath(engine::Application().packagePath, "Resources/" + std::string(name)), text);
}

// Sets the global device values that the next `ComputeHardwarePerformance` reads. Names left out
// become empty, which matches no entry in the graphics table.
void Device(int memory, int megahertz, int graphicsMemory, std::string gpu = "", std::string cpu = "") {
    engine::Device().memoryMegabytes = memory;
    engine::Device().processorMegahertz = megahertz;
    engine::Device().processorType = std::move(cpu);
    engine::GraphicsDevice().memoryMegabytes = graphicsMemory;
    engine::GraphicsDevice().name = std::move(gpu);
}

TEST(DevicesQuality, ScoresTheDeviceByItsThresholds) {
    // Rows sit on both sides of a threshold: 1124 MB of memory scores 2, 1125 scores 1 and 1601
    // scores 0. In these rows the tier follows the worst score: 0 is High, 1 Medium, 2 Low. The
    // first row also shows that short memory pulls the processor to 2, although 3000 MHz scores 0
    // elsewhere.
    const struct {
        int memory, megahertz, graphics;
        int memoryScore, cpuScore, gpuScore;
        QualityLevelType tier;
    } cases[] = {
        {1124, 3000, 4096, 2, 2, 0, QualityLevelType::Low},    {1125, 3000, 4096, 1, 0, 0, QualityLevelType::Medium},
        {1601, 3000, 4096, 0, 0, 0, QualityLevelType::High},   {1601, 1490, 4096, 0, 1, 0, QualityLevelType::Medium},
        {1601, 1520, 1024, 0, 1, 0, QualityLevelType::Medium}, {1601, 1521, 1023, 0, 0, 1, QualityLevelType::Medium},
        {1601, 1489, 1023, 0, 2, 1, QualityLevelType::Low},    {1601, 3000, 511, 0, 0, 2, QualityLevelType::Low},
    };
    for (const auto& [memory, megahertz, graphics, memoryScore, cpuScore, gpuScore, tier] : cases) {
        SCOPED_TRACE(testing::Message() << memory << " " << megahertz << " " << graphics);
        Device(memory, megahertz, graphics);
        DevicesQuality::ComputeHardwarePerformance();
        EXPECT_EQ(DevicesQuality::MemoryQuality(), memoryScore);
        EXPECT_EQ(DevicesQuality::CpuQuality(), cpuScore);
        EXPECT_EQ(DevicesQuality::GpuQuality(), gpuScore);
        EXPECT_EQ(DevicesQuality::DeviceLevel(), tier);
    }
}

TEST(DevicesQuality, CorrectsScoresByTheNamesOfKnownChips) {
    WriteResource("INI/ConfHardWare.txt", R"({
        "CPUHardWare": [{"cpu_name": "Kirin 659", "level": -2}],
        "GPUHardWare": [{"gpu_name": "Mali-G72", "quality": 0, "change_resolution": true, "max_resolution": 1600,
                         "adjust": "+"}]})");
    auto& tables = QualityInfoConfigManager::Instance();
    tables.Initialize();
    // The lookup ignores case and accepts extra text after the listed name.
    EXPECT_EQ(tables.GetGPUHardWareByName("mali-g72 mp3")->max_resolution, 1600);
    // G76 is not listed itself. It shares the head "mali-g" with G72 and has the higher number, so
    // it takes that entry; G52 is lower and gets none.
    EXPECT_NE(tables.GetGPUHardWareByName("Mali-G76"), nullptr);
    EXPECT_EQ(tables.GetGPUHardWareByName("mali-g52"), nullptr);
    EXPECT_EQ(tables.GetGPUHardWareByName(""), nullptr);
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareHeadName("mali-g76"), "mali-g");
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareVer("mali-g76 mp12"), 76);
    // A number too large for an `int` gives 0 instead of overflowing.
    EXPECT_EQ(QualityInfoConfigManager::GetHardWareVer("adreno99999999999"), 0);

    Device(1601, 3000, 511, "Mali-G76", "HiSilicon Kirin 659");
    DevicesQuality::ComputeHardwarePerformance();
    // 511 MB of graphics memory still scores 2 although the matched entry says quality 0; the
    // entry does supply the width of 1600.
    EXPECT_EQ(DevicesQuality::GpuQuality(), 2);
    EXPECT_EQ(DevicesQuality::HardWareWidth(), 1600);
    EXPECT_TRUE(DevicesQuality::ChangeResolutioned());
    // A width of 1280 is raised to the entry's 1600, while 1920 is already wider and stays.
    EXPECT_EQ(QualitySetting::ComputeResolution(1280), 1600);
    EXPECT_EQ(QualitySetting::ComputeResolution(1920), 1920);
    // 3000 MHz alone would score 0; the level of -2 for the listed chip makes it 2.
    EXPECT_EQ(DevicesQuality::CpuQuality(), 2);

    Device(1601, 3000, 800, "Mali-G76");
    DevicesQuality::ComputeHardwarePerformance();
    EXPECT_EQ(DevicesQuality::GpuQuality(), 1);
}

TEST(QualitySetting, AFirstStartTakesTheTiersLevelAndAppliesItsGraphics) {
    const support::CapturedLog log;
    WriteResource("INI/ConfQuality.txt", R"({
        "d_high": {"graphic_level": 0}, "d_medium": {"graphic_level": 1}, "d_low": {"graphic_level": 2},
        "g_medium": {"basic_setting": {"QualitySettingsLevel": 2, "shader_lod": 300}}})");
    // 800 MB of graphics memory scores 1 and the other parts 0, so the tier is Medium. That leads
    // to `d_medium`, graphic level 1, and from there to the settings under `g_medium`.
    Device(1601, 3000, 800);
    QualitySetting::Init();
    EXPECT_EQ(DevicesQuality::DeviceLevel(), QualityLevelType::Medium);
    EXPECT_EQ(SystemSetting::display_setting().graphic_level(), 1);
    EXPECT_EQ(engine::RenderQuality().level, 2);
    EXPECT_EQ(engine::RenderQuality().maxShaderDetail, 300);
    // True means that stored settings were found, so `Init` must have saved them.
    EXPECT_TRUE(SystemSetting::Initialize());

    EXPECT_EQ(QualitySetting::CanChange(QualityLevelType::Low), QualityChangeType::Success);
    // Going above the device's own tier is answered with a warning, going below it is not.
    EXPECT_EQ(QualitySetting::CanChange(QualityLevelType::High), QualityChangeType::Warning);
    // Until a width is stored, the screen's own width is returned.
    EXPECT_EQ(QualitySetting::s_ResolutionWidth(), engine::Screen().Width());
    QualitySetting::set_s_ResolutionWidth(1280);
    QualitySetting::set_s_ChangeResolution(true);
    EXPECT_EQ(QualitySetting::s_ResolutionWidth(), 1280);
    EXPECT_TRUE(QualitySetting::s_ChangeResolution());
    EXPECT_EQ(engine::Preferences::Instance().GetString("s_ChangeResolutionKey"), "1");
}

}  // namespace
}  // namespace Game
