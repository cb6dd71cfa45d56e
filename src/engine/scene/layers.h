#pragma once

#include <string>
#include <string_view>

/// The names of the 32 layers of nodes. Main thread only.
namespace engine::layers {

/// 0 is "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the others have none until they are
/// given one.
void SetName(int layer, std::string name);

/// Empty for a layer without a name or outside 0 to 31.
[[nodiscard]] std::string NameOf(int layer);

/// The first layer of that name, or -1.
[[nodiscard]] int Named(std::string_view name);

}  // namespace engine::layers
