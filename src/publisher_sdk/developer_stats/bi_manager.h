#pragma once

#include <optional>
#include <string>

#include "publisher_sdk/common/arguments.h"
#include "publisher_sdk/developer_stats/anvil_status_manager.h"
#include "publisher_sdk/developer_stats/net_manager.h"
#include "publisher_sdk/developer_stats/switch_manager.h"
#include "publisher_sdk/developer_stats/text_file_manager.h"

namespace QuillStats {

/// The library's front. An event costs its sender one append to the local log; the heartbeat moves the log into the
/// upload queue, and the worker sends it on. Main thread only; for the forwarded operations see BIMangerImp.
class BIManager {
public:
    /// The first call starts the worker and the heartbeat. They end with OnDestroy, or else when the process exits.
    static BIManager& getInstance();

    /// Starts recording and fetches the remote switches. Only the first call counts.
    void InitBi(const std::string& prod, const std::string& channel, bool isDebug, const std::string& url);

    void UpdateGameBiInfo(const Brae::TextMap& eventMap);
    void UpdateGameUid(const std::string& value);
    void UpdateGameUnionId(const std::string& value);
    void SendMsg(const std::string& action, const Brae::OptionalMap& extMap = {});

    /// Stops the library's threads for good, and waits for them.
    void OnDestroy();

    [[nodiscard]] NetManager& GetNetManager() { return netManager; }

private:
    BIManager() = default;

    NetManager netManager;
    TextFileManager m_textFileMgr{netManager};
    std::optional<SwitchManager> m_switchManager;
    AnvilStatusManager anvilStatusManager;
};

}  // namespace QuillStats
