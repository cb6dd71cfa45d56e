/*
 * Compares a neighbour query through the scene quadtree with a plain scan over all bounds. Both
 * sides walk through the same objects as targets and count the boxes that meet the target's; the
 * tree side first gathers cells and then tests only the objects listed in them.
 */
#include <random>

#include "core/geometry/scene_quad_tree.h"
#include "support/figure.h"

namespace {
using namespace Zorn::Core;

/// Finds the objects near one object among 10,000 spread over a square: through the tree's cells, and by testing
/// every object's bounds.
bench::Measurement NeighboursOf10000() {
    SceneQuadTree tree;
    tree.Initialize(6, 2, {0, 0, 0}, 1000);
    std::minstd_rand random(7);
    // Boxes reach at most 5 from their centre, so 495 + 5 = 500 keeps them within a square of 1000
    // around the origin.
    std::uniform_real_distribution<float> place(-495, 495);
    std::uniform_real_distribution<float> size(1, 10);
    // Sized once and not grown afterwards, as the cells list their objects by pointer.
    std::vector<SceneObject> objects(10'000);
    for (auto& object : objects) {
        object.EngineObject = engine::Node::Create("Object");
        object.EngineObject->SetPosition({place(random), 0, place(random)});
        object.EngineBox = object.EngineObject->AddComponent<engine::BoxCollider>();
        object.EngineBox->size = {size(random), 1, size(random)};
        object.QuadNode = tree.AddNode(object);
    }
    // Worked out once, so the scan is spared the WorldBounds calls that the tree side makes for
    // each candidate.
    std::vector<engine::Bounds> bounds;
    for (const auto& object : objects) bounds.push_back(object.EngineBox->WorldBounds());

    // Shared by both lambdas and wrapped by the modulo, so the target changes with every call.
    std::size_t probe = 0;
    std::vector<SceneQuadTreeNode*> cells;
    const auto ours = [&] {
        const auto& target = objects[probe++ % objects.size()];
        tree.GetAllIntersectSceneGos(target, cells);
        const auto box = target.EngineBox->WorldBounds();
        int near = 0;
        for (const auto* cell : cells) {
            for (const auto* other : cell->NodeList) near += other->EngineBox->WorldBounds().Intersects(box);
        }
        bench::DoNotOptimize(near);
    };
    const auto linear = [&] {
        const auto& box = bounds[probe++ % bounds.size()];
        int near = 0;
        for (const auto& other : bounds) near += other.Intersects(box);
        bench::DoNotOptimize(near);
    };
    return bench::Race(ours, linear);
}

const bench::Figure kNeighbours("core: quadtree query among 10,000 objects / linear scan of their bounds", 0.5,
                                NeighboursOf10000);

}  // namespace
