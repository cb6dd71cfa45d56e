#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/loading/asset.h"
#include "content/loading/dependencies.h"

namespace zorn::asset {

/// An asset that lies in a bundle. It is loaded if its own bundle opens, even when one that this depends on does not.
class BundledAsset final : public Asset {
public:
    [[nodiscard]] static std::shared_ptr<Asset> Create(const std::string& path, engine::AssetType type);

    void LoadImmediate() override;

private:
    void OnLoad() override;
    void OnUpdate() override;
    void OnUnload() override;

    void AwaitDependencies();
    void AwaitRequest();
    /// Ends the load with the objects, which are none if it failed.
    void Accept(engine::AssetObjects objects);

    std::shared_ptr<Dependencies> mDependencies;
    std::optional<engine::AssetRequest> mRequest;
};

}  // namespace zorn::asset
