#include "content/operations/check_update.h"

#include <utility>

#include "content/download/downloader.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "content/versions/versions.h"

namespace zorn::asset {
namespace {

/// The version file's size is not known beforehand, so only this keeps an endless answer from filling the disk.
constexpr std::int64_t kLargestVersionFile = 32 << 20;

}  // namespace

struct CheckUpdate::ServerVersion {
    /// As it came.
    runtime::Bytes file;
    /// Empty unless the version is newer than the package's.
    std::vector<BuildVersion> entries;

    void Apply() const {
        for (const auto& entry : entries) {
            if (Versions::Changed(entry) && Versions::Exist(&entry)) Versions::LoadVersion(entry);
        }
        runtime::ReplaceFile(Downloader::GetDownloadDataPath(Versions::Filename), file);
    }

    /// Applies `server` at each end of the download, of which there is one more after every Retry.
    static void ApplyAfter(Operation& download, const std::shared_ptr<const ServerVersion>& server) {
        download.completed += [server](Operation& ended) {
            ApplyAfter(ended, server);
            runtime::Guarded([&] { server->Apply(); });
        };
    }
};

void CheckUpdate::Start() {
    Operation::Start();
    mServer.reset();
    mChanges.clear();
    mDownloadSize = 0;
    if (Versions::OfflineMode || Utility::IsWebPlayer()) return Finish();

    if (url.empty()) url = Downloader::GetDownloadURL(Versions::Filename);
    mSavePath = PathManager::GetTemporaryPath(Versions::Filename);
    // A check that is still running owns the file, and this one joins its download.
    if (const auto known = Download::Cache().find(url); known == Download::Cache().end() || known->second->isDone()) {
        Utility::DiscardFile(mSavePath);
    }
    mDownload = Download::DownloadAsync(url, mSavePath, {}, 0, hash);
}

void CheckUpdate::Update() {
    if (mDownload->downloadedBytes() > kLargestVersionFile) {
        mDownload->Cancel();
        return Finish("The version file is too long.");
    }
    if (!mDownload->isDone()) return;
    if (mDownload->status() != DownloadStatus::Success) return Finish(mDownload->error());
    Compare();
    Finish();
}

void CheckUpdate::Compare() {
    auto file = runtime::ReadFile(mSavePath);
    auto record = BuildVersions::FromJson(runtime::DecodeText(file));
    if (record.timestamp <= Versions::Timestamp) record.data.clear();
    for (const auto& entry : record.data) {
        if (Versions::Exist(&entry)) continue;
        mChanges.push_back(entry);
        mDownloadSize += entry.size;
    }
    mServer = std::make_shared<const ServerVersion>(ServerVersion{std::move(file), std::move(record.data)});
    if (mChanges.empty() && record.timestamp > Versions::Timestamp) mServer->Apply();
}

std::shared_ptr<DownloadFiles> CheckUpdate::DownloadAsync() {
    std::vector<DownloadInfo> files;
    const auto changes = std::exchange(mChanges, {});
    // A manifest is checked by its MD5 whatever the mode: it is small, and a damaged one that still parses would name
    // bundles that are not there, at every start.
    for (const auto& entry : changes) {
        files.push_back(Versions::GetDownloadInfo(entry.file, entry.hash, entry.size, false));
    }
    auto download = Versions::DownloadAsync(std::move(files));
    if (mServer) ServerVersion::ApplyAfter(*download, mServer);
    return download;
}

}  // namespace zorn::asset
