#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace Zorn::Core {

enum class UIAtlasMode : std::int32_t { Atlas = 0, Icons = 1, FullBG = 2 };

/// A data asset that describes one set of interface sprites. Its fields come from the file; it has no behaviour.
class UIAtlas : public engine::Object {
public:
    static void Describe(runtime::TypeBuilder<UIAtlas>& type);

    UIAtlasMode Mode = UIAtlasMode::Atlas;

    /// The content bundle that holds the sprites.
    std::string ABName;
    std::vector<std::string> Sprites;
};

}  // namespace Zorn::Core
