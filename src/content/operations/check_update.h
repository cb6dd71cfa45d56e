#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/download/download.h"
#include "content/download/download_files.h"
#include "content/operations/operation.h"
#include "content/versions/build_versions.h"

namespace zorn::asset {

/// Fetches the server's version file and, if that is newer than the package's, lists the manifests that the device
/// lacks. A newer version that lacks none is applied at once. Bundles are not fetched here, but when they are needed.
class CheckUpdate : public Operation {
public:
    /// Of the server's version file; empty for the usual address.
    std::string url;
    /// Its MD5; empty for no check.
    std::string hash;

    /// The sum of the listed manifests' sizes.
    [[nodiscard]] std::int64_t downloadSize() const { return mDownloadSize; }

    void Start() override;

    /// Fetches the listed manifests. Whenever that download ends, well or not, the valid ones are registered and the
    /// server's version file is stored for the next start-up.
    std::shared_ptr<DownloadFiles> DownloadAsync();

private:
    struct ServerVersion;

    void Update() override;
    void Compare();

    std::string mSavePath;
    std::shared_ptr<Download> mDownload;
    /// Null until the check has succeeded.
    std::shared_ptr<const ServerVersion> mServer;
    std::vector<BuildVersion> mChanges;
    std::int64_t mDownloadSize = 0;
};

}  // namespace zorn::asset
