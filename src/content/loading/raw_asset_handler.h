#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/versions/manifest_record.h"
#include "engine/net/web_request.h"

namespace zorn::asset {

/// Brings a raw file to where it can be read.
class IRawAssetHandler {
public:
    virtual ~IRawAssetHandler() = default;

    /// Where the content begins in the file at `savePath`.
    std::uint64_t offset = 0;
    std::string savePath;
    /// Empty on success; it counts once the handler is done.
    std::string error;

    [[nodiscard]] virtual bool isDone() const = 0;
    virtual void Init() = 0;
    /// Returns when it is done.
    virtual void LoadImmediate() = 0;
    virtual void Dispose() = 0;
    virtual void Update() = 0;
};

/// Copies or fetches `url` to `savePath`.
class RawAssetHandler final : public IRawAssetHandler {
public:
    std::string url;
    /// If set, a file that differs from it in size or hash is deleted, and is an error.
    ManifestBundlePtr expected;

    [[nodiscard]] bool isDone() const override { return mDone; }
    void Init() override;
    void LoadImmediate() override;
    void Dispose() override { mRequest.reset(); }
    void Update() override;

private:
    std::optional<engine::WebRequest> mRequest;
    bool mDone = false;
};

}  // namespace zorn::asset
