#include "publisher_sdk/developer_stats/net_manager.h"

#include "engine/net/transfer.h"
#include "publisher_sdk/developer_stats/bi_manager_imp.h"
#include "publisher_sdk/developer_stats/bi_utils.h"
#include "publisher_sdk/developer_stats/http_response.h"
#include "publisher_sdk/developer_stats/record_json.h"
#include "publisher_sdk/developer_stats/text_file.h"
#include "publisher_sdk/developer_stats/threads.h"

namespace QuillStats {
namespace {

using BIMangerImp::ReportFailure;
using BIUtils::DLog;

constexpr std::chrono::milliseconds kPauseBetweenRequests{10};

bool IsAccepted(std::int32_t status) { return status >= 200 && status < 400; }

/// The status of the response, if one came.
std::optional<std::int32_t> Upload(const runtime::ValueMap& form, const std::stop_token& stop) {
    const auto response = HttpResponse::sendPost(Config::url.Get(), form, Config::timeOut, stop);
    return response ? std::optional(response->statusCode) : std::nullopt;
}

/// None for a record that cannot be written, which is reported and dropped rather than taking its batch with it.
std::optional<std::string> TextOf(const SampleParam& record) {
    try {
        return record.dataDictionaryToString();
    } catch (const runtime::FormatError& error) {
        ReportFailure("NetManager DeQueueListHttps error:", "DeQueueListHttps", error.what());
        return std::nullopt;
    }
}

/// A record without a retry count is dropped.
void ReturnToLog(SampleParam record, std::int32_t status) {
    const auto retries = record.getExtDictionaryValue("retryNum");
    if (retries.IsNull()) return;
    record.addExtDictionary("retryNum", std::int64_t{retries.To<std::int32_t>()} + 1);
    record.addExtDictionary("statusCode", status);
    TextFile::writeTextFile(record.dataDictionaryToString());
}

}  // namespace

NetManager::NetManager() {
    engine::StartNetwork();
    m_MoniterThread = std::jthread([this](const std::stop_token& stop) { WorkThread(stop); });
}

void NetManager::PushQueueHttps(SampleParam record) { PushQueueHttps(std::vector{std::move(record)}); }

void NetManager::PushQueueHttps(std::vector<SampleParam> records) {
    try {
        const std::scoped_lock lock(mQueueLock);
        std::ranges::move(records, std::back_inserter(m_SampleQueue));
    } catch (const std::exception& error) {
        DLog("NetManager PushQueueHttps error:", error.what());
    }
    condition.notify_one();
}

void NetManager::Stop() { StopAndJoin(m_MoniterThread); }

void NetManager::WorkThread(const std::stop_token& stop) {
    try {
        while (WaitForRecords(stop)) {
            Config::isQueueList ? WorkThreadQueueList(stop) : WorkThreadQueue(stop);
            Pause(kPauseBetweenRequests, stop);
        }
    } catch (const std::exception& error) {
        ReportFailure("NetManager WorkThread error:", "WorkThread", error.what());
    }
}

bool NetManager::WaitForRecords(const std::stop_token& stop) {
    std::unique_lock lock(mQueueLock);
    condition.wait(lock, stop, [this] { return !m_SampleQueue.empty(); });
    return !stop.stop_requested();
}

void NetManager::WorkThreadQueueList(const std::stop_token& stop) {
    try {
        const auto form = DeQueueListHttps();
        if (!form) return;
        const auto status = Upload(*form, stop);
        if (stop.stop_requested()) return;

        if (status) DLog("NetManager WorkThreadQueueList statusCode:", *status);
        if (status && IsAccepted(*status)) return DLog("NetManager WorkThreadQueueList sucess");
        sendQueueListFailHandle(*form, status.value_or(kNoResponseToBatch));
    } catch (const std::exception& error) {
        ReportFailure("NetManager WorkThreadQueueList error:", "WorkThreadQueueList", error.what());
    }
}

void NetManager::WorkThreadQueue(const std::stop_token& stop) {
    try {
        auto record = DeQueueHttps();
        if (!record) return;
        const auto status = Upload(record->getSendMap(), stop);
        if (stop.stop_requested()) return;

        if (status && IsAccepted(*status)) return DLog("NetManager WorkThreadQueue sucess");
        ReturnToLog(std::move(*record), status.value_or(kNoResponseToRecord));
    } catch (const std::exception& error) {
        ReportFailure("NetManager WorkThreadQueue error:", "WorkThreadQueue", error.what());
    }
}

std::optional<runtime::ValueMap> NetManager::DeQueueListHttps() {
    try {
        runtime::ValueList texts;
        while (std::ssize(texts) < Config::maxQueueList) {
            const auto record = DeQueueHttps();
            if (!record) break;
            if (auto text = TextOf(*record)) texts.emplace_back(std::move(*text));
        }
        if (texts.empty()) return std::nullopt;

        DLog("QueueListString Array length:", texts.size());
        auto batch = RecordJson::Encode(std::move(texts)).value();
        DLog("QueueListString GetByteCount:", batch.size());
        DLog("QueueListString:", batch);
        return runtime::ValueMap{{"paramsList", std::move(batch)}};
    } catch (const std::exception& error) {
        ReportFailure("NetManager DeQueueListHttps error:", "DeQueueListHttps", error.what());
        return std::nullopt;
    }
}

std::optional<SampleParam> NetManager::DeQueueHttps() {
    const std::scoped_lock lock(mQueueLock);
    if (m_SampleQueue.empty()) return std::nullopt;
    auto record = std::move(m_SampleQueue.front());
    m_SampleQueue.pop_front();
    return record;
}

void NetManager::sendQueueListFailHandle(const runtime::ValueMap& form, std::int32_t status) {
    try {
        const auto batch = RecordJson::Decode(form.At("paramsList").ToString());
        for (const auto& text : batch.As<runtime::ValueList>()) ReturnToLog(SampleParam(text.ToString()), status);
    } catch (const std::exception& error) {
        ReportFailure("NetManager sendQueueListFailHandle error:", "sendQueueListFailHandle", error.what());
    }
}

}  // namespace QuillStats
