#pragma once

#include <string>

#include "core/pools/object_pool.h"
#include "engine/scene/node.h"

namespace Zorn::Core {

/// Clones of a template, parked under an inactive root while they are free. Main thread only.
class SceneObjectPool {
public:
    /// With a new root of that name, out of sight.
    SceneObjectPool(std::string rPoolName, engine::Ref<engine::Node> rTemplateGo, int rInitCount = 0);

    /// Deactivates `rRootGo`.
    SceneObjectPool(engine::Ref<engine::Node> rRootGo, engine::Ref<engine::Node> rTemplateGo, int rInitCount = 0);

    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    /// Without a parent, and so active again.
    [[nodiscard]] engine::Ref<engine::Node> Alloc();

    /// A node that is gone is ignored.
    void Free(engine::Ref<engine::Node> rGo);

    /// Destroys the parked clones and the root.
    void Destroy();

    [[nodiscard]] engine::Ref<engine::Node> RootGo() const { return mRootGo; }

private:
    void Park(engine::Node& node) const;

    engine::Ref<engine::Node> mTemplateGo;
    engine::Ref<engine::Node> mRootGo;
    TObjectPool<engine::Ref<engine::Node>> mObjectPool;
};

}  // namespace Zorn::Core
