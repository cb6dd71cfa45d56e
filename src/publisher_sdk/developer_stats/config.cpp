#include "publisher_sdk/developer_stats/config.h"

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "publisher_sdk/developer_stats/bi_manager_imp.h"
#include "publisher_sdk/developer_stats/bi_utils.h"
#include "runtime/files.h"
#include "runtime/uuid.h"

namespace QuillStats {
namespace {

// The collector's codes.
constexpr std::int32_t kHandheldDevice = 1;
constexpr std::int32_t kDesktopDevice = 3;
constexpr std::int32_t kTexturesOfAnySize = 2;

bool IsHandheld() {
    const auto platform = engine::Application().platform;
    return platform == engine::Platform::Android || platform == engine::Platform::IPhone;
}

runtime::Value SystemInfoOrEmpty() {
    try {
        return Config::getSystemInfo();
    } catch (const std::exception& error) {
        BIUtils::DLog("Config getSystemInfo error:", error.what());
        return "";
    }
}

}  // namespace

void Config::initCoinf() {
    guidId.Set(runtime::NewUuid());
    platform.Set(getPlatform());
    networkStatus.Set(NetWorkStatus());
    startTime = BIMangerImp::GetTimeStamp();
    systemInfo.Set(SystemInfoOrEmpty());
    FilePath.Set(runtime::JoinPath(engine::Application().persistentDataPath, "QuillStatsLog.txt"));
    LaunchNum = 0;
    roz_uid.Set(engine::Device().uniqueIdentifier);
}

runtime::ValueMap Config::getData() {
    return {{"prod", prod.Get()},
            {"uid", uid.Get()},
            {"openId", openId.Get()},
            {"country", country.Get()},
            {"ip", ip.Get()},
            {"version", version.Get()},
            {"platform", platform.Get()},
            {"connection", connection.Get()},
            {"networkStatus", networkStatus.Get()},
            {"unionId", unionId.Get()},
            {"queueNum", queueNum.load()}};
}

runtime::ValueMap& Config::getExtData(runtime::ValueMap& extMap) {
    const auto now = BIMangerImp::GetTimeStamp();
    extMap.Set("sdkVersion", sdkVersion.Get());
    extMap.Set("sdkVersionName", sdkVersionName.Get());
    extMap.TryAdd("guidId", guidId.Get());
    extMap.Set("adid", channel.Get());
    extMap.Set("Time", now - startTime);
    extMap.Set("istest", istest.load());
    extMap.Set("index", ++index);
    extMap.Set("retryNum", 0);
    extMap.Set("statusCode", 0);
    extMap.Set("LaunchNum", LaunchNum.load());
    extMap.Add("localTime", now);
    return extMap;
}

std::string Config::NetWorkStatus() {
    switch (engine::Device().reachability) {
        case engine::Reachability::LocalNetwork: return "wifi";
        case engine::Reachability::Carrier: return "3G/4G";
        default: return "";
    }
}

std::string Config::getPlatform() {
    if (engine::Application().isEditor) return "anvil";
    switch (engine::Application().platform) {
        case engine::Platform::Windows: return "windows";
        case engine::Platform::IPhone: return "ios";
        case engine::Platform::Android: return "android";
        default: return "anvil";
    }
}

runtime::ValueMap Config::getSystemInfo() {
    const auto& device = engine::Device();
    return {{"model", device.model},
            {"brand", device.name},
            {"deviceType", IsHandheld() ? kHandheldDevice : kDesktopDevice},
            {"npotSupport", kTexturesOfAnySize},
            {"processorCount", device.processorCount},
            {"system", device.operatingSystem},
            {"processorType", device.processorType},
            {"supportsVibration", device.supportsVibration},
            {"systemMemorySize", device.memoryMegabytes}};
}

}  // namespace QuillStats
