#include "engine/loop/loop.h"
#include "engine/scene/node.h"
#include "support/figure.h"

namespace {
using namespace engine;

constexpr std::size_t kHierarchies = 25;
constexpr std::size_t kNodesEach = 252;

/// Limbs of nine nodes that branch off earlier ones.
std::size_t ParentOf(std::size_t index) { return index % 9 == 0 ? index / 3 : index - 1; }

struct Placement {
    Vector3 position{0, 0.1F, 0};
    Quaternion rotation = Euler({3, 5, 7});
    Vector3 scale{1};
};

/// Nodes that move and are then asked for their world matrices, one by one, against the same products over arrays
/// in one pass. The nodes run fewer instructions (about 179 a node, of which 142 work out the matrix, against the
/// flat loop's 192), yet take longer, 1.1 to 1.25 of its time in most runs under load: they go over their memory
/// twice, as a move is kept in its node for the matrix to read back when it is asked for, and each node's two cache
/// lines lie at the stride of the heap, where the flat loop streams its arrays once. The moves alone take a quarter
/// of the flat loop's time. With 2 hierarchies, whose nodes stay in the second-level cache, the ratio was 0.99 to
/// 1.16 in four runs. Placements kept apart from the nodes, in an arena of their own that each node points into,
/// measured about a quarter slower in a program of their own: a node must still be read to find its placement.
bench::Measurement WorldMatrices() {
    const std::vector<Placement> placements(kHierarchies * kNodesEach);
    std::vector<Matrix4> matrices(placements.size());
    std::vector<std::size_t> parents;
    std::vector<Node*> nodes;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto index = i % kNodesEach;
        parents.push_back(index == 0 ? i : i - index + ParentOf(index));
        nodes.push_back(Node::Create("bone", index == 0 ? nullptr : nodes[parents[i]]).Get());
    }

    const auto throughNodes = [&] {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->SetLocalPlacement(placements[i].position, placements[i].rotation, placements[i].scale);
        }
        for (const auto* node : nodes) bench::DoNotOptimize(&node->LocalToWorld());
    };
    const auto overArrays = [&] {
        for (std::size_t i = 0; i < matrices.size(); ++i) {
            const auto local = Compose(placements[i].position, placements[i].rotation, placements[i].scale);
            matrices[i] = parents[i] == i ? local : matrices[parents[i]] * local;
        }
        bench::DoNotOptimize(matrices.data());
    };
    return bench::Race(throughNodes, overArrays);
}

bench::Measurement IdleComponents() {
    const auto frames = [] {
        RunFrame();
        return bench::Race(RunFrame, RunFrame).ours;
    };
    const double empty = frames();
    for (int i = 0; i < 10'000; ++i) Node::Create()->AddComponent<Component>();
    return {frames(), empty};
}

const bench::Figure kWorldMatrices("scene: world matrices of 25 x 252 moved nodes / flat arrays", 1.0, WorldMatrices);
const bench::Figure kIdleComponents("scene: frame with 10,000 components without hooks / empty frame", 1.2,
                                    IdleComponents);

}  // namespace
