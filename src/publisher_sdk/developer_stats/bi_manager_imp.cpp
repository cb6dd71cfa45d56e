#include "publisher_sdk/developer_stats/bi_manager_imp.h"

#include <algorithm>
#include <array>

#include "engine/loop/time.h"
#include "publisher_sdk/developer_stats/bi_utils.h"
#include "publisher_sdk/developer_stats/sample_param.h"
#include "publisher_sdk/developer_stats/text_file.h"

namespace QuillStats::BIMangerImp {
namespace {

using BIUtils::DLog;

struct GameInfoField {
    std::string_view key;
    Config::Text* field;
    bool takesEmpty;
};

constexpr std::array<GameInfoField, 9> kGameInfoFields{{
    {"uid", &Config::uid, true},
    {"openId", &Config::openId, true},
    {"deviceId", &Config::roz_uid, true},
    {"version", &Config::version, true},
    {"connection", &Config::connection, false},
    {"unionid", &Config::unionId, true},
    {"networkstatus", &Config::networkStatus, false},
    {"platform", &Config::platform, true},
    {"country", &Config::country, false},
}};

void CountLaunch(runtime::ValueMap& ext) {
    const auto now = GetTimeStamp();
    ++Config::LaunchNum;
    Config::startTime = now;
    ext.Set("systeminfo", Config::systemInfo.Get());
    ext.Add("roz_uid", Config::roz_uid.Get());
    ext.Add("roz_startTime", now);
}

SampleParam BuildRecord(const std::string& action, runtime::ValueMap ext) {
    if (action == "Launch") CountLaunch(ext);
    Config::getExtData(ext);
    return {action, Config::getData(), std::move(ext)};
}

}  // namespace

void initBi(const std::string& prod, const std::string& channel, bool isDebug, const std::string& url) {
    if (Config::isInit.exchange(true)) return DLog("BIMangerImp init is true");
    try {
        Config::prod.Set(prod);
        Config::channel.Set(channel);
        Config::isDebug = isDebug;
        Config::url.Set(url);
        Config::istest = isDebug ? 0 : 1;
        Config::initCoinf();
        TextFile::initTextFile();
        DLog("BIMangerImp initBi 1 tempid:", Config::guidId.Get());
    } catch (const std::exception& error) {
        DLog("initBi:", error.what());
    }
}

void updateGameBiInfo(const Brae::TextMap& eventMap) {
    if (!Config::isInit) return DLog("BIMangerImp updateGameBiInfo isInit is false");
    for (const auto& [key, field, takesEmpty] : kGameInfoFields) {
        if (const auto* value = eventMap.Find(key); value && (takesEmpty || !value->empty())) field->Set(*value);
    }
    BIUtils::WriteLine("BIMangerImp initBi updateGameBiInfo uid:" + Config::uid.Get());
}

void updateGameUid(const std::string& value) {
    if (!value.empty()) Config::uid.Set(value);
}

void updateGameUnionid(const std::string& value) {
    if (!value.empty()) Config::unionId.Set(value);
}

void SendMsg(const std::string& action, const Brae::OptionalMap& extMap) {
    if (!Config::isInit) return DLog("BIMangerImp sendMsg isInit is false");
    if (!CheckBlackOrWhiteSwitch(action))
        return DLog("BIMangerImp sendMsg checkBlackOrWhiteSwitch false action:", action);
    try {
        TextFile::writeTextFile(BuildRecord(action, extMap.value_or(runtime::ValueMap())).dataDictionaryToString());
    } catch (const std::exception& error) {
        DLog("sendMsg:", error.what());
    }
}

void SendTryMsg(std::string_view errType, std::string_view msg) {
    SendMsg("BITryError", runtime::ValueMap{{"tryErrorMsg", msg}, {"tryErrorMsg_type", errType}});
}

void ReportFailure(std::string_view prefix, std::string_view errType, std::string_view msg) {
    DLog(prefix, msg);
    SendTryMsg(errType, msg);
}

bool CheckBlackOrWhiteSwitch(std::string_view action) {
    if (const auto allowed = Config::white_switch_array.Get()) return std::ranges::count(*allowed, action) > 0;
    if (const auto blocked = Config::black_switch_array.Get()) return std::ranges::count(*blocked, action) == 0;
    return true;
}

std::int64_t GetTimeStamp() {
    return std::chrono::round<std::chrono::milliseconds>(engine::Time::UtcNow().time_since_epoch()).count();
}

}  // namespace QuillStats::BIMangerImp
