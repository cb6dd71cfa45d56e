#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace zorn::asset {

/// Advances the download queue each frame, and knows where files come from and where they go.
class Downloader : public engine::Component {
public:
    /// The download folder. Creating the component sets it to "Bundles" in the persistent data folder.
    static inline std::string DownloadDataPath;
    /// The content server's base, ending in "/".
    static inline std::string DownloadURL;
    /// Gives a file's address in place of the usual one; an empty text declines.
    static inline std::function<std::string(const std::string& file)> CustomDownloader;

    /// The folder of the result is made. Throws ArgumentError for a name that would lead out of the download folder.
    [[nodiscard]] static std::string GetDownloadDataPath(std::string_view file);
    [[nodiscard]] static std::string GetDownloadURL(std::string_view file);

    /// Creates the one downloader, unless there is one.
    static void InitializeOnLoad();
    static void Describe(runtime::TypeBuilder<Downloader>& type);

    std::uint32_t maxDownloads = 10;
    std::int32_t maxDownloadSpeed = 4 << 20;

    /// Makes these two the limits of Download. Nothing else does.
    void DebugUpdate() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace zorn::asset
