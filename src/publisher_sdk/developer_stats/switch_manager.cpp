#include "publisher_sdk/developer_stats/switch_manager.h"

#include "engine/net/transfer.h"
#include "publisher_sdk/developer_stats/bi_manager_imp.h"
#include "publisher_sdk/developer_stats/bi_utils.h"
#include "publisher_sdk/developer_stats/http_response.h"
#include "publisher_sdk/developer_stats/record_json.h"
#include "publisher_sdk/developer_stats/threads.h"
#include "runtime/text.h"

namespace QuillStats {
namespace {

using BIUtils::DLog;

constexpr std::chrono::milliseconds kTimeout{5000};

void ApplySwitches(const runtime::ValueMap& switches) {
    if (!switches.Contains("QL_POST_IS_QUEUE")) return;

    const auto textOf = [&](std::string_view key) { return switches.Contains(key) ? switches.At(key).ToString() : ""; };
    if (const auto names = textOf("QL_ACTION_BLACKLIST"); !names.empty()) {
        Config::black_switch_array.Set(runtime::Split(names, '|'));
    }
    if (const auto names = textOf("QL_ACTION_WHITELIST"); !names.empty()) {
        Config::white_switch_array.Set(runtime::Split(names, '|'));
    }
    if (const auto users = textOf("QL_BI_UID_LOG");
        !users.empty() && std::ranges::count(runtime::Split(users, '|'), Config::uid.Get()) > 0) {
        Config::isDebug = true;
        DLog("BISDK getInitSwitch uid_switch:", users);
    }
    if (const auto* logSwitch = switches.Find("QL_BI_APP_LOG")) {
        DLog("BISDK getInitSwitch log_switch:", *logSwitch);
        Config::isDebug = runtime::EqualsIgnoreCase(logSwitch->ToString(), "true");
    }
}

}  // namespace

SwitchManager::SwitchManager() : m_switch(&SwitchManager::WorkThread) {}

void SwitchManager::Stop() { StopAndJoin(m_switch); }

void SwitchManager::WorkThread(const std::stop_token& stop) {
    try {
        const auto prod = Config::prod.Get();
        const auto reply = SendPost(Config::url_switch.Get(), {{"prod", prod}, {"TempID", Config::guidId.Get()}}, stop);
        if (stop.stop_requested()) return;

        DLog("SwitchManager WorkThread prod:", prod, " | response:", reply);
        if (reply.empty()) return DLog("SwitchManager WorkThread response null");
        ApplyReply(reply);
    } catch (const std::exception& error) {
        BIMangerImp::ReportFailure("SwitchManager WorkThread error:", "SwitchManager", error.what());
    }
}

void SwitchManager::ApplyReply(std::string_view reply) {
    ApplySwitches(RecordJson::Decode(reply).As<runtime::ValueMap>());
}

std::string SwitchManager::SendPost(const std::string& url, const runtime::ValueMap& dic, const std::stop_token& stop) {
    const auto result = engine::Fetch({.url = url,
                                       .body = HttpResponse::JoinForm(dic),
                                       .followRedirects = false,
                                       .stallTimeout = kTimeout,
                                       .totalTimeout = kTimeout},
                                      stop);
    if (result.IsSuccess()) return result.Text();

    if (!stop.stop_requested()) {
        BIMangerImp::ReportFailure("SwitchManager SendPost error:", "SwitchManager", result.Failure());
    }
    return {};
}

}  // namespace QuillStats
