#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "content/download/download.h"
#include "content/loading/bundle.h"

namespace zorn::asset {

/// A bundle that the device lacks: it is downloaded, and then opened from the download folder.
class DownloadBundle final : public Bundle {
public:
    /// How often a failed download is tried again unasked.
    static inline std::uint8_t RetryTimes = 0;

    /// Asked after that. True takes the matter over: the bundle then waits for Retry. False lets it fail.
    static inline std::function<bool(DownloadBundle&)> OnDownloadError;

    using Bundle::Bundle;

    void Retry();

    /// Blocks on the download, and does not try a failed one again.
    void LoadImmediate() override;

private:
    enum class Step { Downloading, Loading, Waiting };

    void OnLoad() override;
    void OnUpdate() override;
    void OnUnused() override;

    void AwaitDownload();
    void OnDownloadFailed();
    void BeginOpening();

    std::shared_ptr<Download> mDownload;
    std::optional<engine::BundleRequest> mRequest;
    std::uint8_t mRetryCount = 0;
    Step mStep = Step::Downloading;
};

}  // namespace zorn::asset
