#pragma once

#include <memory>
#include <string>

#include "content/loading/asset.h"
#include "content/operations/operation.h"
#include "engine/scene/node.h"

namespace zorn::asset {

/// Loads a template and clones it. The asset is given back once the clone is gone, whoever destroyed it.
class InstantiateObject final : public Operation {
public:
    static std::shared_ptr<InstantiateObject> InstantiateAsync(std::string assetPath);

    /// Gives back the assets whose clones are gone, until the frame's time is used up.
    static void UpdateObjects();
    static void ClearObjects();

    explicit InstantiateObject(std::string assetPath) : mPath(std::move(assetPath)) {}

    /// The clone.
    [[nodiscard]] engine::Ref<engine::Node> result() const { return mResult; }

    void Start() override;

    /// Destroys the clone and gives the asset back; before the end it fails the operation instead.
    void Destroy();

private:
    void Update() override;

    std::string mPath;
    std::shared_ptr<Asset> mAsset;
    engine::Ref<engine::Node> mResult;
};

}  // namespace zorn::asset
