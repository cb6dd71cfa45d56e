#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/loading/bundle.h"
#include "engine/net/web_request.h"

namespace zorn::asset {

/// A bundle in a web browser, where it is fetched into memory.
class WebBundle final : public Bundle {
public:
    /// In a browser, makes every bundle one of these.
    static void InitializeOnLoad();
    [[nodiscard]] static std::shared_ptr<Bundle> CustomLoader(const std::string& url, const ManifestBundlePtr& info);

    using Bundle::Bundle;

    void LoadImmediate() override;

private:
    void OnLoad() override { mRequest.emplace(pathOrURL); }
    void OnUpdate() override;

    [[nodiscard]] std::uint64_t OffsetIn(runtime::ByteView file) const;

    std::optional<engine::WebRequest> mRequest;
};

}  // namespace zorn::asset
