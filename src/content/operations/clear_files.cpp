/*
 * Deletes the queued files in order, as many per frame as the Updater's budget allows but at least
 * one. An empty queue finishes in Update, not in Start, and a file that cannot be deleted stays at
 * the front.
 */
#include "content/operations/clear_files.h"

#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "content/download/downloader.h"
#include "content/operations/updater.h"
#include "content/path_manager.h"

namespace zorn::asset {

void ClearFiles::Start() {
    Operation::Start();
    mMax = static_cast<std::int32_t>(files.size());
}

void ClearFiles::Update() {
    do {
        files.empty() ? Finish() : DeleteFirst();
    } while (!isDone() && !Updater::busy());
}

void ClearFiles::DeleteFirst() {
    const auto path = files.front();
    // With 4 files at the start and 3 left, id() is 1 and the progress 0.25.
    SetProgress(static_cast<float>(id()) / static_cast<float>(mMax));
    updated(*this, path);
    if (isDone()) return;

    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Finish(fmt::format("Could not delete \"{}\": {}.", path, std::generic_category().message(errno)));
    }
    // The next load must look for the bundle afresh, and so download it again.
    if (const auto folder = Downloader::DownloadDataPath + "/"; path.starts_with(folder)) {
        // The key is the path below the folder: "/d/a/x" with the folder "/d" gives "a/x".
        PathManager::BundleWithPathOrUrLs.erase(path.substr(folder.size()));
    }
    if (!files.empty()) files.pop_front();
}

}  // namespace zorn::asset
