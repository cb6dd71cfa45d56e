/*
 * Fetches files by loading their bundles and moves each bundle between lists by its outcome. Start
 * fills the list in progress, and Update sorts the finished ones into downloaded and failed. Once
 * nothing is in progress or failed, the downloaded bundles pass to a table that all handlers
 * share, and their references go with them. Retry loads the failed ones again.
 */
#include "content/download/web_download_files_handler.h"

#include <utility>

#include "content/logger.h"
#include "content/versions/versions.h"
#include "runtime/immortal.h"

namespace zorn::asset {
namespace {

struct Kept {
    runtime::SlotMap<std::string, std::shared_ptr<Bundle>> bundles;
};

auto& KeptBundles() { return runtime::Immortal<Kept>().bundles; }

}  // namespace

const runtime::SlotMap<std::string, std::shared_ptr<Bundle>>& WebGLDownloadFilesHandler::Preload() {
    return KeptBundles();
}

void WebGLDownloadFilesHandler::KeepOnly(const std::unordered_set<std::string>& paths) {
    // Walks a copy, because the loop removes entries from the table itself.
    for (const auto kept = KeptBundles(); const auto& [path, bundle] : kept) {
        if (paths.contains(path)) continue;
        bundle->Release();
        KeptBundles().Remove(path);
        Logger::I("WebGLDownloadFilesHandler.Preload Remove {0}", path);
    }
}

void WebGLDownloadFilesHandler::Start(const std::vector<DownloadInfo>& files) {
    for (const auto& file : files) {
        if (const auto info = Versions::GetBundle(file.bundle)) {
            mProgressing.push_back(Bundle::LoadInternal(info));
        } else {
            Logger::E("(info == null {0}.", file.bundle);
        }
    }
}

IDownloadFilesHandler::State WebGLDownloadFilesHandler::Update() {
    // Read before the finished bundles are taken out, so the update that sees the last one finish
    // still reports work; the next one reports the end and keeps the bundles.
    State state{.working = !mProgressing.empty()};
    std::erase_if(mProgressing, [this](const std::shared_ptr<Bundle>& bundle) {
        if (!bundle->isDone()) return false;
        bundle->error().empty() ? mDownloaded.push_back(bundle) : mErrors.push_back(bundle->info);
        return true;
    });
    // Summed before KeepDownloaded empties the list, so that the state that reports the end still
    // carries the bytes.
    for (const auto& bundle : mDownloaded) state.downloadedBytes += bundle->info->size;
    state.anyFailed = !mErrors.empty();
    if (!state.working && !state.anyFailed) KeepDownloaded();
    return state;
}

void WebGLDownloadFilesHandler::KeepDownloaded() {
    for (const auto& bundle : std::exchange(mDownloaded, {})) {
        // The table holds one reference for each path. If the path is already there, the reference
        // that this load took is surplus and is given back.
        if (!KeptBundles().TryAdd(bundle->pathOrURL, bundle)) bundle->Release();
        Logger::I("WebGLDownloadFilesHandler.Preload Add {0}", bundle->pathOrURL);
    }
}

void WebGLDownloadFilesHandler::Retry() {
    for (const auto& info : std::exchange(mErrors, {})) mProgressing.push_back(Bundle::LoadInternal(info));
}

void WebGLDownloadFilesHandler::Cancel() {
    for (const auto& bundle : std::exchange(mProgressing, {})) {
        if (bundle->error().empty()) bundle->Release();
        runtime::LogWarning("Cancel Download " + bundle->pathOrURL + ".");
        // A cancelled bundle counts as failed, so the next Update reports a failure and Retry
        // loads it again.
        mErrors.push_back(bundle->info);
    }
}

}  // namespace zorn::asset
