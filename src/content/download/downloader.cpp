/*
 * Ties the download queue and its workers to the life of a scene component. Creating the component
 * fixes the download folder, each frame advances the queue, and destroying it clears the queue and
 * then waits for the workers. The static helpers that give a file's local path and its address
 * read settings shared by the whole program.
 */
#include "content/download/downloader.h"

#include <fmt/format.h>

#include "content/download/download.h"
#include "content/download/workers.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "engine/device/application.h"
#include "engine/scene/scene.h"
#include "runtime/type_builder.h"

namespace zorn::asset {

std::string Downloader::GetDownloadDataPath(std::string_view file) {
    if (!runtime::IsSafeName(file)) throw runtime::ArgumentError(fmt::format("\"{}\" is not a safe file name.", file));
    // OnCreated sets the folder, so a call made before that ends here unless something else has
    // filled it.
    if (DownloadDataPath.empty()) throw runtime::InvalidOperationError("There is no download folder yet.");
    auto path = fmt::format("{}/{}", DownloadDataPath, file);
    Utility::CreateDirectoryIfNecessary(path);
    return path;
}

std::string Downloader::GetDownloadURL(std::string_view file) {
    auto custom = CustomDownloader ? CustomDownloader(std::string(file)) : "";
    // Base and platform name are joined directly, so the base must bring its own slash: "base/",
    // platform "P" and file "f" give "base/P/f".
    return custom.empty() ? fmt::format("{}{}/{}", DownloadURL, PathManager::PlatformName(), file) : custom;
}

void Downloader::InitializeOnLoad() {
    if (engine::FindAllComponents<Downloader>().empty()) engine::Node::Create("Downloader")->AddComponent<Downloader>();
}

void Downloader::Describe(runtime::TypeBuilder<Downloader>& type) {
    type.Base<Component>()
        .Field("maxDownloads", &Downloader::maxDownloads)
        .Field("maxDownloadSpeed", &Downloader::maxDownloadSpeed);
}

void Downloader::DebugUpdate() const {
    Download::MaxDownloads = maxDownloads;
    Download::MaxBandwidth = maxDownloadSpeed;
}

void Downloader::OnCreated() {
    DownloadDataPath = fmt::format("{}/{}", engine::Application().persistentDataPath, Utility::buildPath);
    engine::KeepAcrossScenes(GetNode());
}

void Downloader::OnFrame() { Download::UpdateAll(); }

void Downloader::OnDestroyed() {
    Download::ClearAllDownloads();
    Workers::JoinAll();
}

}  // namespace zorn::asset
