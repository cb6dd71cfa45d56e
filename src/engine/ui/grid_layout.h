#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace engine {

/// Sets the active children that have a rectangle in rows of equal cells, from the upper left of its own rectangle,
/// after each frame's updates. A row holds as many cells as fit, and at least one.
class GridLayout : public Component {
public:
    static void Describe(runtime::TypeBuilder<GridLayout>& type);

    /// Does so now.
    void Arrange();

    Vector2 cellSize{100};
    Vector2 spacing;

    /// Whether its own rectangle takes the height of the rows, as the content of a scroll view should.
    bool fitsHeight = false;

private:
    void OnLateFrame() override { Arrange(); }
};

}  // namespace engine
