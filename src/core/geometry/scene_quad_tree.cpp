/*
 * Sorts scene objects into the cells of a prebuilt quadtree over x and z, so that a query can skip
 * whole branches. An object's larger ground extent picks the level, and its position picks the
 * path down to a cell of that level. Each listing and removal also adjusts a count on the cell and
 * its ancestors, which drawing uses to skip empty branches. Initialize must run before objects are
 * placed, since CellFor requires a root.
 */
#include "core/geometry/scene_quad_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/render/debug_shapes.h"
#include "runtime/errors.h"

namespace Zorn::Core {
namespace {

/// Strict: rectangles that only touch do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x + a.width > b.x && b.x + b.width > a.x && a.y + a.height > b.y && b.y + b.height > a.y;
}

// Searches the node and its children, inactive ones included. A missing node ends in the same
// error as a missing collider.
engine::Bounds ColliderBounds(const SceneObject& object) {
    const auto collider =
        object.EngineObject
            ? object.EngineObject->GetComponentInChildren<engine::BoxCollider>(engine::Inactive::Include)
            : nullptr;
    if (!collider) throw runtime::InvalidOperationError("A scene object of the quadtree needs a box collider.");
    return collider->WorldBounds();
}

/// The twelve edges of a box.
void AddWireBox(const engine::Vector3& center, const engine::Vector3& size, const engine::Color& color) {
    auto& lines = engine::DebugShapes::OfThisFrame().lines;
    const auto half = size / 2.0f;
    // The three low bits of the index choose the sides: corner 5 is 4 + 1, so +x, -y, +z.
    const auto corner = [&](int i) {
        return center + engine::Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    };
    for (int i = 0; i < 8; ++i) {
        for (const int axis : {1, 2, 4}) {
            // Corners one bit apart share an edge. Taking it only from the corner whose bit is
            // clear adds it once, not twice.
            if ((i & axis) == 0) lines.push_back({corner(i), corner(i | axis), color});
        }
    }
}

}  // namespace

// The order of QuadDirs is fixed by the child index: bit 0 means +x and bit 1 means +z. CellFor
// computes the same index, so the two must change together.
SceneQuadTree::SceneQuadTree()
    : QuadDirs{Vector3(-1, 0, -1), Vector3(1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, 1)},
      DepthColors{engine::Color(1, 0, 0, 1),
                  engine::Color(0, 0, 1, 1),
                  engine::Color(0, 0, 0, 1),
                  engine::Color(1, 1, 1, 1),
                  engine::Color(1, 0.92156863f, 0.015686275f, 1),
                  engine::Color(0, 1, 1, 1)} {}

void SceneQuadTree::Initialize(int nMaxDepth, float fLooseFactor, const Vector3& rCenter, float fLength) {
    if (nMaxDepth < 1) throw runtime::ArgumentError("A quadtree needs at least one level.");
    // These fields are set before Build, which reads MaxDepth and LooseFactor. Assigning the new
    // root destroys the cells of an earlier tree, and QuadNode pointers into it with them.
    MaxDepth = nMaxDepth;
    LooseFactor = fLooseFactor;
    Center = rCenter;
    Length = fLength;
    TreeRoot = Build(nullptr, 0, rCenter, fLength, 0);
}

std::unique_ptr<SceneQuadTreeNode> SceneQuadTree::Build(SceneQuadTreeNode* parent, int id, const Vector3& center,
                                                        float length, int depth) const {
    auto cell = std::make_unique<SceneQuadTreeNode>();
    cell->Parent = parent;
    cell->ID = id;
    cell->Length = length;
    cell->LooseFactor = LooseFactor;
    cell->Depth = depth;
    cell->Center = center;
    cell->AABB = {center.x - length / 2, center.z - length / 2, length, length};
    if (depth == MaxDepth - 1) return cell;
    for (int i = 0; i < 4; ++i) {
        // Child centres lie a quarter of the side away on each axis: a cell of side 100 around (0,
        // 0, 0) puts child 3 at (25, 0, 25) with side 50.
        cell->Children[std::size_t(i)] =
            Build(cell.get(), i, center + QuadDirs[std::size_t(i)] * (length / 4), length / 2, depth + 1);
    }
    return cell;
}

// Halving the side per level, this picks the deepest level whose cells are still at least 2 * a /
// LooseFactor wide, within the tree's depth. With Length 100, LooseFactor 2 and a = 10, log2(20) -
// 1 is about 3.3, so level 3 with cells of side 12.5.
SceneQuadTreeNode* SceneQuadTree::CellFor(const engine::Bounds& bounds, const Vector3& position) const {
    const auto size = bounds.Size();
    const float a = std::max(size.x, size.z);
    // An object without extent in x and z goes to the deepest level.
    int level = MaxDepth - 1;
    if (a > 0) {
        // Clamped before it becomes an integer: a loose factor of 0 makes the logarithm infinite.
        const float wanted = std::floor(std::log2(LooseFactor * Length / a) - 1);
        // A negative loose factor gives NaN, which clamp would let through to the integer
        // conversion; such an object stays at the root.
        level = std::isnan(wanted) ? 0 : int(std::clamp(wanted, 0.0f, float(MaxDepth - 1)));
    }
    auto* cell = &runtime::Require(TreeRoot.get(), "The quadtree's root");
    for (int i = 0; i < level; ++i) {
        // A position exactly on a centre line goes to the lower side. One outside the square is
        // not refused but ends in a cell at the border.
        const int child = (position.z > cell->Center.z ? 2 : 0) + (position.x > cell->Center.x ? 1 : 0);
        cell = cell->Children[std::size_t(child)].get();
    }
    return cell;
}

// Walks up to the root, so SubtreeObjCount covers a cell and everything below it.
void SceneQuadTree::Count(SceneQuadTreeNode* cell, int change) {
    for (; cell; cell = cell->Parent) cell->SubtreeObjCount += change;
}

// Leaves QuadNode alone: until the caller stores the answer there, UpdateNode cannot find the old
// listing to remove.
SceneQuadTreeNode* SceneQuadTree::AddNode(SceneObject& rGo) {
    auto* cell = CellFor(ColliderBounds(rGo), rGo.EngineObject->Position());
    cell->NodeList.push_back(&rGo);
    Count(cell, 1);
    return cell;
}

void SceneQuadTree::UpdateNode(SceneObject& rSceneGo) {
    const auto bounds = ColliderBounds(rSceneGo);
    // The collider's centre decides the cell here, while AddNode goes by the node's position.
    auto* cell = CellFor(bounds, bounds.center);
    if (cell == rSceneGo.QuadNode) return;
    if (auto* old = rSceneGo.QuadNode) {
        std::erase(old->NodeList, &rSceneGo);
        Count(old, -1);
    }
    rSceneGo.QuadNode = cell;
    cell->NodeList.push_back(&rSceneGo);
    Count(cell, 1);
}

// Uses EngineBox, not the collider search of the placing methods. The list is cleared first, so an
// object without a box yields an empty result and not the previous one.
void SceneQuadTree::GetAllIntersectSceneGos(const SceneObject& rSceneGo,
                                            std::vector<SceneQuadTreeNode*>& rQuadTreeNodes) const {
    rQuadTreeNodes.clear();
    const auto box = rSceneGo.EngineBox.Get();
    if (!box) return;
    const auto bounds = box->WorldBounds();
    const auto size = bounds.Size();
    const engine::Rect rect{bounds.center.x - size.x / 2, bounds.center.z - size.z / 2, size.x, size.z};
    Query(TreeRoot.get(), rect, rQuadTreeNodes);
}

void SceneQuadTree::Query(SceneQuadTreeNode* cell, const engine::Rect& rect,
                          std::vector<SceneQuadTreeNode*>& found) const {
    // Children lie within their parent's square, so a miss here rules out the whole branch.
    if (!cell || !Overlaps(cell->AABB, rect)) return;
    if (!cell->NodeList.empty()) found.push_back(cell);
    for (const auto& child : cell->Children) Query(child.get(), rect, found);
}

void SceneQuadTree::ClearAllNodes() { Clear(TreeRoot.get()); }

// Empties the cells but keeps them for reuse; the objects' own QuadNode pointers are not touched.
void SceneQuadTree::Clear(SceneQuadTreeNode* cell) {
    if (!cell) return;
    cell->NodeList.clear();
    cell->SubtreeObjCount = 0;
    for (const auto& child : cell->Children) Clear(child.get());
}

void SceneQuadTree::DebugDraw(const SceneQuadTreeNode* rQuadNode) const {
    // The count includes descendants, so an empty cell above an occupied one is still drawn, and a
    // branch without objects ends here.
    if (!rQuadNode || rQuadNode->SubtreeObjCount <= 0) return;
    const auto depth = std::min<std::size_t>(std::size_t(rQuadNode->Depth), DepthColors.size() - 1);
    AddWireBox(rQuadNode->Center, Vector3(rQuadNode->Length, 1, rQuadNode->Length), DepthColors[depth]);
    for (const auto& child : rQuadNode->Children) DebugDraw(child.get());
}

void SceneQuadTreeDebugger::OnLateFrame() {
    if (QuadTree && QuadTree->TreeRoot) QuadTree->DebugDraw(QuadTree->TreeRoot.get());
}

}  // namespace Zorn::Core
