#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/loading/bundle.h"

namespace zorn::asset {

/// The bundles that one asset or scene needs, each held by one reference. It fails with the first bundle that does,
/// but keeps the others until its owner releases it, because the asset may still load from its own bundle.
class Dependencies final : public Loadable {
public:
    /// Takes a reference, which the caller gives back whatever the outcome.
    static std::shared_ptr<Dependencies> Load(const std::string& path);
    using Loadable::Load;

    /// By the asset's or the scene's path.
    [[nodiscard]] static LoadableCache<Dependencies>& Cache();

    /// The engine's bundle that holds the asset; null unless it is open.
    [[nodiscard]] std::shared_ptr<engine::AssetBundle> assetBundle() const;
    /// The bundle that holds the asset; null if there is none.
    [[nodiscard]] std::shared_ptr<Bundle> mainBundle() const;

    /// Finishes every bundle; the set itself follows in the next frame step.
    void LoadImmediate() override;

private:
    void OnLoad() override;
    void OnUpdate() override;
    void OnUnload() override;
    [[nodiscard]] bool ReleasesFailedLoads() const override { return false; }

    /// The asset's own first.
    std::vector<std::shared_ptr<Bundle>> mBundles;
};

}  // namespace zorn::asset
