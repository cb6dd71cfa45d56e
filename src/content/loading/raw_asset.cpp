/*
 * Brings a single content file into the download folder and tells where it lies. OnLoad ends at
 * once in simulation mode or if the file is there in its expected size; otherwise Bring picks a
 * handler, which OnUpdate polls frame by frame or LoadImmediate waits for. The handler stays until
 * the unload, because savePath() and offset() read from it.
 */
#include "content/loading/raw_asset.h"

#include <utility>

#include "content/download/downloader.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "content/versions/versions.h"
#include "runtime/immortal.h"

namespace zorn::asset {
namespace {

constexpr auto kNotFound = "File not found.";

std::unique_ptr<IRawAssetHandler> DefaultHandler(const ManifestBundlePtr& info) {
    auto handler = std::make_unique<RawAssetHandler>();
    // Only a file that comes from the server gets expected, and with it the handler's size limit
    // and check.
    if (Versions::IsDownloaded(info.get())) {
        handler->url = PathManager::GetPlayerDataURL(info->nameWithAppendHash);
    } else {
        handler->url = Downloader::GetDownloadURL(info->nameWithAppendHash);
        handler->expected = info;
    }
    return handler;
}

}  // namespace

std::shared_ptr<RawAsset> RawAsset::LoadAsync(const std::string& filename) {
    if (!Versions::Contains(filename)) throw runtime::IoError(filename);
    auto asset = Cache().Obtain(filename, std::make_shared<RawAsset>);
    asset->pathOrURL = filename;
    asset->Load();
    return asset;
}

std::shared_ptr<RawAsset> RawAsset::Load(const std::string& filename) {
    auto asset = LoadAsync(filename);
    asset->LoadImmediate();
    return asset;
}

std::optional<std::string> RawAsset::GetSavePath(const std::string& filename) {
    const auto info = Versions::GetBundle(filename);
    return info ? std::optional(Downloader::GetDownloadDataPath(info->nameWithAppendHash)) : std::nullopt;
}

LoadableCache<RawAsset>& RawAsset::Cache() { return runtime::Immortal<LoadableCache<RawAsset>>(); }

void RawAsset::LoadImmediate() {
    if (isDone()) return;
    // Not done means that Bring has set a handler, since the other ways through OnLoad finish.
    mHandler->LoadImmediate();
    Finish(mHandler->error);
}

void RawAsset::OnLoad() {
    if (Versions::SimulationMode) return UseInPlace();
    const auto info = Versions::GetBundle(pathOrURL);
    if (!info) return Finish(kNotFound);
    mSavePath = Downloader::GetDownloadDataPath(info->nameWithAppendHash);
    mSize = info->size;
    // A missing file has no length and so differs too. With a size of 100, a file of 60 bytes is
    // discarded and brought again.
    Utility::FileLength(mSavePath) == mSize ? Finish() : Bring(info);
}

void RawAsset::UseInPlace() {
    mSavePath = pathOrURL;
    const auto length = Utility::FileLength(mSavePath);
    mSize = length.value_or(0);
    // An empty file has a length of 0, which is still a value, and succeeds.
    Finish(length ? "" : kNotFound);
}

void RawAsset::Bring(const ManifestBundlePtr& info) {
    Utility::DiscardFile(mSavePath);
    if (customHandler) mHandler = customHandler(info);
    if (!mHandler) mHandler = DefaultHandler(info);
    // Set before Init, which in the default handler copies the path into the request. A path that
    // a custom handler chose stays.
    if (mHandler->savePath.empty()) mHandler->savePath = mSavePath;
    mHandler->Init();
}

void RawAsset::OnUpdate() {
    mHandler->Update();
    if (mHandler->isDone()) Finish(mHandler->error);
}

void RawAsset::OnUnload() {
    if (mHandler) std::exchange(mHandler, nullptr)->Dispose();
    Cache().Remove(pathOrURL, *this);
}

}  // namespace zorn::asset
