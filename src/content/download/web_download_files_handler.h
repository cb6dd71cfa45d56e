#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/download/download_files.h"
#include "content/loading/bundle.h"
#include "runtime/slot_map.h"

namespace zorn::asset {

/// A browser has no download folder, so there the files are fetched by loading their bundles and keeping them loaded.
class WebGLDownloadFilesHandler final : public IDownloadFilesHandler {
public:
    /// The bundles that are kept, by path. The table holds one reference to each.
    [[nodiscard]] static const runtime::SlotMap<std::string, std::shared_ptr<Bundle>>& Preload();

    /// Releases the kept bundles whose paths are not among these.
    static void KeepOnly(const std::unordered_set<std::string>& paths);

    void Start(const std::vector<DownloadInfo>& files) override;
    State Update() override;
    void Retry() override;
    void Cancel() override;

private:
    void KeepDownloaded();

    std::vector<std::shared_ptr<Bundle>> mProgressing;
    std::vector<std::shared_ptr<Bundle>> mDownloaded;
    std::vector<ManifestBundlePtr> mErrors;
};

}  // namespace zorn::asset
