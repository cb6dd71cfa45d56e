#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>

#include "content/operations/operation.h"

namespace zorn::asset {

/// Unpacks an archive of bundles into the download folder, on a worker, and deletes it. Entries that are already there
/// and intact are skipped. The archive is kept if it could not be read or the operation was canceled; one that
/// contradicts the manifests, as they were at the start, is deleted.
class UnpackFiles : public Operation {
public:
    /// Bytes per second; no limit unless positive.
    static inline std::atomic<std::int64_t> MaxBandwidth = 10 << 20;

    ~UnpackFiles() override { mStop.request_stop(); }

    /// The archive's path.
    std::string name;

    /// With the file that is being worked on and the progress, in frames in which that file has changed.
    runtime::Delegate<void(const std::string&, float)> updated;

    void Start() override;

private:
    class Worker;

    void Update() override;
    void OnFinished() override { mStop.request_stop(); }

    std::shared_ptr<Worker> mWorker;
    std::stop_source mStop;
};

}  // namespace zorn::asset
