/*
 * Examines the queued bundles over as many frames as the budget needs, collecting the downloads
 * and adding up sizes. A file is counted once for download, but each queue entry adds to the
 * total: a missing 100-byte bundle queued twice gives 100 to fetch, if no part of it is there yet,
 * and 200 in total.
 */
#include "content/operations/get_download_size.h"

#include "content/download/web_download_files_handler.h"
#include "content/operations/updater.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "content/versions/versions.h"

namespace zorn::asset {

void GetDownloadSize::Start() {
    Operation::Start();
    mDownloadSize = 0;
    if (bundles.empty() || (Versions::OfflineMode && !Utility::IsWebPlayer())) Finish();
}

std::shared_ptr<DownloadFiles> GetDownloadSize::DownloadAsync() const { return Versions::DownloadAsync(changes); }

void GetDownloadSize::Update() {
    while (!bundles.empty()) {
        // A null entry throws, which Operation::Step turns into a failure.
        const auto& bundle = runtime::Require(bundles.front(), "A bundle");
        Utility::IsWebPlayer() ? CountInBrowser(bundle) : CountOnDevice(bundle);
        mTotalSize += bundle.size;
        bundles.pop_front();
        if (!bundles.empty() && Updater::busy()) return;
    }
    // Must wait for the empty queue, as mSeen is complete only then.
    if (Utility::IsWebPlayer()) WebGLDownloadFilesHandler::KeepOnly(mSeen);
    Finish();
}

void GetDownloadSize::CountOnDevice(const ManifestBundle& bundle) {
    if (Versions::IsDownloaded(&bundle) || !mSeen.insert(bundle.nameWithAppendHash).second) return;
    mDownloadSize += changes.emplace_back(Versions::GetDownloadInfo(bundle)).downloadSize();
}

void GetDownloadSize::CountInBrowser(const ManifestBundle& bundle) {
    const auto path = PathManager::GetPlayerDataPath(bundle.nameWithAppendHash);
    // Inserted before the preload test, so that KeepOnly also gets the paths that are already
    // preloaded.
    if (!mSeen.insert(path).second || WebGLDownloadFilesHandler::Preload().Contains(path)) return;
    changes.emplace_back(Versions::GetDownloadInfo(bundle)).url = path;
    mDownloadSize += bundle.size;
}

}  // namespace zorn::asset
