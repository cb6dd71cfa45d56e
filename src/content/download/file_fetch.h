#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "content/download/download_info.h"
#include "content/download/throttle.h"
#include "engine/net/transfer.h"
#include "runtime/files.h"

namespace zorn::asset {

/// What a worker tells while it fetches; any thread may read it.
struct FetchProgress {
    /// In the local file so far.
    std::atomic<std::int64_t> bytes = 0;
    /// Expected in all; 0 until it is known.
    std::atomic<std::int64_t> size = 0;
};

struct FetchSettings {
    std::string ftpUser;
    std::string ftpPassword;
    /// The most that is written between two looks at the bandwidth.
    std::size_t pacedWriteSize = 0;
    /// This worker's bytes per second at the moment; no limit unless positive.
    std::function<std::int64_t()> share;
    /// The most that a file whose size the manifest does not give may grow to.
    std::int64_t unknownSizeLimit = 0;
};

/// A worker's attempt to bring one file into place: it resumes what is there, fetches the rest and verifies the whole.
/// Only a file that a transfer cut short keeps what it has, to be resumed; one that a whole reply left too short or
/// too long, that passes the limit of an unknown size, or has the wrong hash is deleted.
class FileFetch {
public:
    FileFetch(const DownloadInfo& info, const FetchSettings& settings, FetchProgress& progress, std::stop_token stop);

    /// Returns if the file is whole and verified. Throws the reason otherwise; CanceledError when stopped.
    void Run();

private:
    void Fetch();
    engine::TransferResult Request();
    void StartOver();
    bool OnHead(const engine::ResponseHead& head);
    bool OnBody(runtime::ByteView piece);

    void VerifyLength() const;
    void VerifyHash() const;
    [[noreturn]] void Reject(const std::string& reason) const;

    const DownloadInfo& mInfo;
    const FetchSettings& mSettings;
    FetchProgress& mProgress;
    std::stop_token mStop;
    std::optional<runtime::File> mFile;
    Throttle mThrottle;
};

}  // namespace zorn::asset
