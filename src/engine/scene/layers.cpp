/*
 * Maps the layer numbers 0 to 31 to names and back, through one table shared by the whole program.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "runtime/errors.h"
#include "runtime/immortal.h"

namespace engine::layers {
namespace {

using Names = std::array<std::string, 32>;

Names& Table() {
    // Filled once, on first use. Layer 3 and those from 6 on stay unnamed.
    static Names& names = []() -> Names& {
        auto& table = runtime::Immortal<Names>();
        table[0] = "Default";
        table[1] = "TransparentFX";
        table[2] = "Ignore Raycast";
        table[4] = "Water";
        table[5] = "UI";
        return table;
    }();
    return names;
}

}  // namespace

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) throw runtime::RangeError("A layer runs from 0 to 31.");
    Table()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string NameOf(int layer) {
    return layer < 0 || layer >= 32 ? std::string() : Table()[static_cast<std::size_t>(layer)];
}

int Named(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    const auto& table = Table();
    // If several layers share a name, the lowest is found.
    const auto found = std::ranges::find(table, name);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}  // namespace engine::layers
