#pragma once

#include <memory>

#include "content/loading/dependencies.h"
#include "content/loading/scene.h"

namespace zorn::asset {

/// A scene that lies in a bundle, and holds its bundles until it is unloaded.
class BundledScene final : public Scene {
    void OnLoad() override;
    void OnUpdate() override;
    void OnUnload() override;

    void OnDependenciesDone();

    std::shared_ptr<Dependencies> mDependencies;
};

}  // namespace zorn::asset
