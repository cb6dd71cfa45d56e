#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/download/download_files.h"
#include "content/operations/operation.h"
#include "content/versions/manifest_record.h"

namespace zorn::asset {

/// Finds which of some bundles the device lacks, and how many bytes they still need.
class GetDownloadSize : public Operation {
public:
    /// Still to examine.
    std::deque<ManifestBundlePtr> bundles;
    /// What there is to fetch.
    std::vector<DownloadInfo> changes;

    /// Without what partial files already hold.
    [[nodiscard]] std::int64_t downloadSize() const { return mDownloadSize; }
    /// Of every examined bundle, present or not.
    [[nodiscard]] std::int64_t totalSize() const { return mTotalSize; }

    void Start() override;
    std::shared_ptr<DownloadFiles> DownloadAsync() const;

private:
    void Update() override;
    void CountOnDevice(const ManifestBundle& bundle);
    void CountInBrowser(const ManifestBundle& bundle);

    /// The files in `changes`; in a browser, the package path of every examined bundle.
    std::unordered_set<std::string> mSeen;
    std::int64_t mDownloadSize = 0;
    std::int64_t mTotalSize = 0;
};

}  // namespace zorn::asset
