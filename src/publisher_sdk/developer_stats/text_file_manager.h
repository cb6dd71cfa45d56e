#pragma once

#include <thread>

#include "publisher_sdk/developer_stats/net_manager.h"

namespace QuillStats {

/// The heartbeat: a thread that moves the log's records into the upload queue, first after a second and then every
/// Config::FileHeartTime. It rests while the application has no focus.
class TextFileManager {
public:
    /// `queue` must outlive it.
    explicit TextFileManager(NetManager& queue);

    /// One beat.
    static void TimeThread(NetManager& queue);

    void Stop();

private:
    std::jthread m_ThreadTimer;
};

}  // namespace QuillStats
