#pragma once

#include <memory>

#include "content/loading/loadable.h"
#include "core/loading/asset_loader_request.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Game {

/// Gives back, when its node is destroyed, the load that the node was instantiated from. The asset loader puts one on
/// every node that it instantiates. An interface's node gives back its sprite atlas instead, and an effect's node
/// returns its effect to the effect cache; neither releases its own asset. Main thread only.
class AssetLifeWatcher : public engine::Component {
public:
    /// Cleared once given back, so that it is given back once.
    std::shared_ptr<zorn::asset::Loadable> AssetLoadableObj;
    engine::Ref<engine::Node> GameObj;
    Zorn::Core::ResourceType ResType = Zorn::Core::ResourceType::Default;

protected:
    void OnDestroyed() override { ReleaseRes(); }

private:
    void ReleaseRes();
    void ReleaseUiAtlas();
    void ReleaseParticleObj();
    void ReleaseOthers();
};

}  // namespace Game
