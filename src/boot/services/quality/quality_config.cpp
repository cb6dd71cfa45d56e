/*
 * Reads two JSON text assets, one with settings per quality tier and one with known processors and
 * graphics chips, and answers lookups on them. Initialize loads both texts and hands them to the
 * Parse functions, which build shared records out of the sections they find. Tier lookups pick a
 * record by level from the static quality table, while hardware lookups search the instance's
 * lists by device name. The lookups return plain pointers into those records, or null while a
 * table is not loaded, so a caller must test the result and must not keep it past a reload.
 */
#include "boot/services/quality/quality_config.h"

#include <charconv>

#include "boot/services/config/game_consts.h"
#include "boot/services/json/json_fields.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "runtime/text.h"

namespace Game {
namespace {

using JsonFields::Read;

// A section that is not found gives null, not a record of zeros, so a caller can tell a tier
// without settings from one whose values are 0.
std::shared_ptr<ConfQualitySetting> ReadQualitySetting(const runtime::Json& document, const char* name) {
    const auto* json = JsonFields::Object(document, name);
    if (json == nullptr) return nullptr;
    auto setting = std::make_shared<ConfQualitySetting>();
    Read(*json, "graphic_level", setting->graphic_level);
    Read(*json, "loader_max_count", setting->loader_max_count);
    Read(*json, "loader_nor_count", setting->loader_nor_count);
    Read(*json, "enable_unload", setting->enable_unload);
    Read(*json, "unload_fixed", setting->unload_fixed);
    Read(*json, "enable_fx_visible", setting->enable_fx_visible);
    Read(*json, "combine_vertex", setting->combine_vertex);
    Read(*json, "default_width", setting->default_width);
    Read(*json, "fx_cache_count", setting->fx_cache_count);
    return setting;
}

// The two halves are optional on their own: a section without "fx_setting" still gives a record,
// with that pointer null. Test each half before using it.
std::shared_ptr<ConfGraphicSetting> ReadGraphicSetting(const runtime::Json& document, const char* name) {
    const auto* json = JsonFields::Object(document, name);
    if (json == nullptr) return nullptr;
    auto setting = std::make_shared<ConfGraphicSetting>();
    if (const auto* basic = JsonFields::Object(*json, "basic_setting")) {
        auto info = std::make_shared<ConfQualityBasicInfo>();
        Read(*basic, "QualitySettingsLevel", info->QualitySettingsLevel);
        Read(*basic, "ScreenResolution", info->ScreenResolution);
        Read(*basic, "shader_lod", info->shader_lod);
        Read(*basic, "enable_bloom", info->enable_bloom);
        Read(*basic, "runtime_shadow", info->runtime_shadow);
        setting->basic_setting = std::move(info);
    }
    if (const auto* fx = JsonFields::Object(*json, "fx_setting")) {
        auto info = std::make_shared<ConfQualityFxInfo>();
        Read(*fx, "fx_level", info->fx_level);
        Read(*fx, "other_active_count", info->other_active_count);
        Read(*fx, "skill_active_count", info->skill_active_count);
        Read(*fx, "enable_scene_fx", info->enable_scene_fx);
        setting->fx_setting = std::move(info);
    }
    return setting;
}

// Checks the top level only. A text such as [1] is valid JSON and passes ParseJson, but is refused
// here because the readers look up sections by name; `what` begins the error message.
runtime::Json ParseObject(std::string_view text, const char* what) {
    auto document = runtime::ParseJson(text);
    if (!document.is_object()) throw runtime::FormatError(std::string(what) + " is no JSON object.");
    return document;
}

std::shared_ptr<engine::TextAsset> LoadText(std::string_view name) {
    return engine::Resources::Load<engine::TextAsset>(name);
}

// Searches in two passes, so a name match anywhere in the list beats an adjust rule that stands
// earlier. With the entries "gpu 530" (rule "+") and "gpu 640", the device "GPU 640" gets the
// second entry, although the first one's rule would take it too. The result points into the
// vector.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>* entries, std::string_view deviceName,
                        std::string Entry::* nameField) {
    // An empty device name has to stop here. Its head is empty and so is found in every entry's
    // head, and its version counts as 0, so an entry "gpu 530" with the rule "-" would take it.
    if (deviceName.empty() || entries == nullptr || entries->empty()) return nullptr;
    const auto device = runtime::ToLower(deviceName);
    for (const auto& entry : *entries) {
        // The first hit wins, not the longest name, so the order of the table matters: with "gpu
        // 5" ahead of "gpu 530", the device "gpu 530" gets "gpu 5".
        if (device.find(runtime::ToLower(entry.*nameField)) != std::string::npos) return &entry;
    }
    for (const auto& entry : *entries) {
        // Here too the list order decides, not the nearest version. For "gpu 650", the entries
        // "gpu 500" and "gpu 600" with "+" both fit, and the one listed first is returned.
        if (QualityInfoConfigManager::AdjustHardWare(entry.*nameField, entry.adjust, device)) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string_view Name(QualityLevelType type) {
    switch (type) {
        case QualityLevelType::High: return "High";
        case QualityLevelType::Medium: return "Medium";
        case QualityLevelType::Low: return "Low";
        case QualityLevelType::VeryLow: return "VeryLow";
        case QualityLevelType::Count: return "Count";
    }
    // Reached by a number outside the enumeration, which a cast from a stored integer can produce.
    return "Unknown";
}

// Each tier has two sections, d_ for the device settings and g_ for the graphics. A section that
// is absent leaves its pointer null and does not stop the others from being read.
std::shared_ptr<ConfQuality> ConfQuality::Parse(std::string_view text) {
    const auto document = ParseObject(text, "The quality table");
    auto quality = std::make_shared<ConfQuality>();
    quality->d_high = ReadQualitySetting(document, "d_high");
    quality->d_medium = ReadQualitySetting(document, "d_medium");
    quality->d_low = ReadQualitySetting(document, "d_low");
    quality->d_very_low = ReadQualitySetting(document, "d_very_low");
    // GetQualitySetting and GetGraphicSetting map no level to the two _ios records, so they are
    // reached through the ConfQuality record itself.
    quality->d_medium_ios = ReadQualitySetting(document, "d_medium_ios");
    quality->g_high = ReadGraphicSetting(document, "g_high");
    quality->g_medium = ReadGraphicSetting(document, "g_medium");
    quality->g_low = ReadGraphicSetting(document, "g_low");
    quality->g_very_low = ReadGraphicSetting(document, "g_very_low");
    quality->g_medium_ios = ReadGraphicSetting(document, "g_medium_ios");
    return quality;
}

// Entries keep the order of the text, on which FindByName depends. A list that is not found leaves
// its vector empty.
std::shared_ptr<ConfHardWareConfig> ConfHardWareConfig::Parse(std::string_view text) {
    const auto document = ParseObject(text, "The hardware table");
    auto config = std::make_shared<ConfHardWareConfig>();
    if (const auto* cpus = JsonFields::List(document, "CPUHardWare")) {
        for (const auto& json : *cpus) {
            auto& cpu = config->CPUHardWare.emplace_back();
            Read(json, "cpu_name", cpu.cpu_name);
            Read(json, "level", cpu.level);
            Read(json, "adjust", cpu.adjust);
        }
    }
    if (const auto* gpus = JsonFields::List(document, "GPUHardWare")) {
        for (const auto& json : *gpus) {
            auto& gpu = config->GPUHardWare.emplace_back();
            Read(json, "gpu_name", gpu.gpu_name);
            Read(json, "quality", gpu.quality);
            Read(json, "change_resolution", gpu.change_resolution);
            Read(json, "max_resolution", gpu.max_resolution);
            Read(json, "adjust", gpu.adjust);
        }
    }
    return config;
}

// The quality table comes first, and an exception from its text leaves the hardware table unread.
// A repeated call swaps in new records, which can leave pointers from earlier lookups dangling.
void QualityInfoConfigManager::Initialize() {
    if (const auto text = LoadText(GameConsts::Path::QualityConfPath)) s_ConfQuality = ConfQuality::Parse(text->Text());
    if (const auto text = LoadText(GameConsts::Path::ConfHardWarePath))
        mHardWare = ConfHardWareConfig::Parse(text->Text());
}

// Also null when the text had no section for the tier, even though the table is loaded.
const ConfQualitySetting* QualityInfoConfigManager::GetQualitySetting(QualityLevelType level) {
    if (!s_ConfQuality) return nullptr;
    switch (level) {
        case QualityLevelType::High: return s_ConfQuality->d_high.get();
        case QualityLevelType::Medium: return s_ConfQuality->d_medium.get();
        case QualityLevelType::Low: return s_ConfQuality->d_low.get();
        case QualityLevelType::VeryLow: return s_ConfQuality->d_very_low.get();
        default: return nullptr;
    }
}

const ConfGraphicSetting* QualityInfoConfigManager::GetGraphicSetting(QualityLevelType level) {
    if (!s_ConfQuality) return nullptr;
    switch (level) {
        case QualityLevelType::High: return s_ConfQuality->g_high.get();
        case QualityLevelType::Medium: return s_ConfQuality->g_medium.get();
        case QualityLevelType::Low: return s_ConfQuality->g_low.get();
        case QualityLevelType::VeryLow: return s_ConfQuality->g_very_low.get();
        default: return nullptr;
    }
}

// Null means that no hardware table is loaded; a loaded table without entries gives an empty
// vector. FindByName treats both as no match.
const std::vector<ConfCPUHardWare>* QualityInfoConfigManager::GetCPUHardWare() const {
    return mHardWare ? &mHardWare->CPUHardWare : nullptr;
}

const std::vector<ConfGPUHardWare>* QualityInfoConfigManager::GetGPUHardWare() const {
    return mHardWare ? &mHardWare->GPUHardWare : nullptr;
}

// The name field is passed as a member pointer because the two entry types call it differently,
// while both have `adjust`.
const ConfCPUHardWare* QualityInfoConfigManager::GetCPUHardWareByName(std::string_view cpuName) const {
    return FindByName(GetCPUHardWare(), cpuName, &ConfCPUHardWare::cpu_name);
}

const ConfGPUHardWare* QualityInfoConfigManager::GetGPUHardWareByName(std::string_view gpuName) const {
    return FindByName(GetGPUHardWare(), gpuName, &ConfGPUHardWare::gpu_name);
}

// Keeps what stands before the digit, spaces included: "gpu 530" gives "gpu ", and a name without
// digits comes back whole.
std::string QualityInfoConfigManager::GetHardWareHeadName(std::string_view name) {
    const auto digit = std::ranges::find_if(name, runtime::IsDigit);
    return std::string(name.begin(), digit);
}

// Later digits do not count: "gpu 530 v2" gives 530.
std::int32_t QualityInfoConfigManager::GetHardWareVer(std::string_view name) {
    const auto first = std::ranges::find_if(name, runtime::IsDigit);
    if (first == name.end()) return 0;
    const auto last = std::find_if_not(first, name.end(), runtime::IsDigit);
    std::int32_t version = 0;
    // The end is computed from the length because `last` may be the end of the view, which must
    // not be dereferenced; `first` is known to point at a digit.
    const auto [end, error] = std::from_chars(&*first, &*first + (last - first), version);
    // A run of digits too large for 32 bits counts as version 0, the same as a name without
    // digits.
    return error == std::errc() ? version : 0;
}

bool QualityInfoConfigManager::AdjustHardWare(std::string_view entryName, std::string_view adjust,
                                              std::string_view deviceName) {
    if (adjust.empty()) return false;
    const auto entry = runtime::ToLower(entryName);
    const auto device = runtime::ToLower(deviceName);
    // The test runs the other way round from the name pass: the device's head must be found in the
    // entry's. An entry "gpu 530" has the head "gpu " and so accepts the device "gpu640" with the
    // head "gpu", but an entry "gpu530" does not accept "gpu 640".
    if (GetHardWareHeadName(entry).find(GetHardWareHeadName(device)) == std::string::npos) return false;
    const auto entryVersion = GetHardWareVer(entry);
    const auto deviceVersion = GetHardWareVer(device);
    // Both comparisons are strict, so an equal version satisfies neither rule. With the entry
    // version 530, "+" takes 640 and "-" takes 430.
    if (adjust == "+") return deviceVersion > entryVersion;
    if (adjust == "-") return deviceVersion < entryVersion;
    return false;
}

}  // namespace Game
