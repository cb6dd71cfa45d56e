#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/math/color.h"

namespace Game {

/// The layer of the city map that the editor paints.
enum class ToggleType : std::int32_t { Grid = 0, LandParcel = 1, High = 2 };

/// The brushes of each layer. Eraser clears; each value between it and the pick brush paints that number; the pick
/// brush shows what a tile holds.
enum class BrushType : std::int32_t { Invalid = -1, Eraser = 0, DecorationPickup = 12, Max = 13 };
enum class LandParcelBrushType : std::int32_t {
    Invalid = -1,
    Eraser = 0,
    Decoration1 = 1,
    Decoration33 = 33,
    DecorationPickup = 34,
    Max = 35
};
enum class HightBrushType : std::int32_t { Invalid = -1, Eraser = 0, Hight1 = 1, Hight20 = 20, Pickup = 21, Max = 22 };

/// The colour of each brush value of a layer, for its buttons and for the overlay.
[[nodiscard]] std::span<const engine::Color> BrushColors(ToggleType layer);

/// The label of a brush button.
[[nodiscard]] std::string BrushLabel(ToggleType layer, std::int32_t value);

/// Black or white, whichever stands out more on a brush button of that colour. A faded colour is judged as it shows
/// over a mid-grey, which a palette should lie on: over the map, what shows through would vary.
[[nodiscard]] engine::Color BrushLabelColor(engine::Color button);

/// How many brushes, and so buttons, a layer has.
[[nodiscard]] std::int32_t BrushCount(ToggleType layer);

}  // namespace Game
