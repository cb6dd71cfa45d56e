#pragma once

#include <string>

#include "core/base/singleton.h"
#include "engine/scene/node.h"

namespace Game {

/// Loads the templates of interface views by name. Main thread only.
class UIAssetLoader : public Zorn::Core::TSingleton<UIAssetLoader> {
public:
    struct LoaderRequest {
        /// Null unless the name loaded as a template.
        engine::Ref<engine::Node> ViewTemplate;
        std::string ViewName;
    };

    /// Takes a reference to the view's asset.
    LoaderRequest LoadUI(const std::string& rViewName);

    /// Gives back one reference to the view's bundle, "game/gui/prefabs/" + the name in lower case + ".ab".
    void UnloadUI(const std::string& rViewName);

private:
    friend TSingleton;
    UIAssetLoader() = default;
};

}  // namespace Game
