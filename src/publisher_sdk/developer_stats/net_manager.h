#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "publisher_sdk/developer_stats/sample_param.h"
#include "runtime/value.h"

namespace QuillStats {

/// The upload queue and its worker thread, which starts at once. A record whose upload fails goes back into the log
/// with the status and one more retry to its name. Any thread may push.
class NetManager {
public:
    /// What a record's "statusCode" says after an upload that got no response.
    static constexpr std::int32_t kNoResponseToBatch = 1001;
    static constexpr std::int32_t kNoResponseToRecord = 10001;

    NetManager();

    void PushQueueHttps(SampleParam record);

    /// All at once, so that the worker finds full batches.
    void PushQueueHttps(std::vector<SampleParam> records);

    /// Ends the worker, in the middle of a request too, and waits for it. Nothing is uploaded afterwards.
    void Stop();

    /// Returns the records of a batch's form to the log.
    static void sendQueueListFailHandle(const runtime::ValueMap& form, std::int32_t status);

private:
    void WorkThread(const std::stop_token& stop);
    void WorkThreadQueueList(const std::stop_token& stop);
    void WorkThreadQueue(const std::stop_token& stop);

    /// False once the worker is to stop.
    bool WaitForRecords(const std::stop_token& stop);

    /// The form of the next batch, and the next record; none if the queue is empty.
    std::optional<runtime::ValueMap> DeQueueListHttps();
    std::optional<SampleParam> DeQueueHttps();

    std::mutex mQueueLock;
    std::deque<SampleParam> m_SampleQueue;
    std::condition_variable_any condition;
    std::jthread m_MoniterThread;
};

}  // namespace QuillStats
