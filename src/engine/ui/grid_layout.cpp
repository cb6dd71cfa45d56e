/*
 * Walks the children once with a running corner that moves right by a cell and its gap, and wraps
 * to a new row at the right edge.
 */
#include "engine/ui/grid_layout.h"

#include "engine/ui/ui_rect.h"
#include "runtime/type_builder.h"

namespace engine {

void GridLayout::Describe(runtime::TypeBuilder<GridLayout>& type) {
    type.Base<Component>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("fitsHeight", &GridLayout::fitsHeight);
}

void GridLayout::Arrange() {
    constexpr float kSlack = 0.01F;
    UiRect& area = *GetNode().GetOrAddComponent<UiRect>();
    Vector2 corner;
    float height = 0;
    for (const Node* child : GetNode().Children()) {
        const auto cell = child->ActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!cell) continue;
        // In a width of 320 with cells of 100 and gaps of 10, the third cell ends at 320 and fits;
        // the fourth would start at 330 and wraps.
        if (corner.x > 0 && corner.x + cellSize.x > area.Size().x + kSlack) corner = {0, height + spacing.y};
        height = corner.y + cellSize.y;

        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetSizeDelta(cellSize);
        // The cell's lower left corner, moved to where its pivot lies.
        cell->SetAnchoredPosition(Vector2(corner.x, -height) + cellSize * cell->Pivot());
        corner.x += cellSize.x + spacing.x;
    }
    if (fitsHeight) area.SetSize({area.Size().x, height});
}

}  // namespace engine
