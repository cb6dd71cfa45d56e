/*
 * Runs a list of files as one operation: a handler chosen by platform does the fetching, and
 * Update turns its state into progress and a result.
 */
#include "content/download/download_files.h"

#include <algorithm>

#include "content/download/download_files_handler.h"
#include "content/download/web_download_files_handler.h"
#include "content/utility.h"

namespace zorn::asset {

void DownloadFiles::Start() {
    Operation::Start();
    if (Utility::IsWebPlayer()) {
        mHandler = std::make_unique<WebGLDownloadFilesHandler>();
    } else {
        mHandler = std::make_unique<DownloadFilesHandler>();
    }
    mDownloadedBytes = 0;
    mTotalSize = 0;
    for (const auto& file : files) mTotalSize += file.size;
    mHandler->Start(files);
    if (files.empty()) Finish();
}

void DownloadFiles::Retry() {
    // Comes first, so that the next Update finds the files running again and does not finish at
    // once.
    runtime::Require(mHandler, "The started download").Retry();
    Operation::Start();
}

void DownloadFiles::Stop() {
    if (mHandler) mHandler->Cancel();
    Cancel();
}

void DownloadFiles::Update() {
    const auto state = mHandler->Update();
    // `working` describes the start of the step, so the last file's bytes are reported one step
    // before the operation ends.
    if (!state.working) {
        updated = nullptr;
        return Finish(state.anyFailed ? "部分文件下载失败。" : "");
    }
    mDownloadedBytes = state.downloadedBytes;
    if (mTotalSize > 0)
        SetProgress(std::min(1.0F, static_cast<float>(mDownloadedBytes) / static_cast<float>(mTotalSize)));
    updated(*this);
}

}  // namespace zorn::asset
