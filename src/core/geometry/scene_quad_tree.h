#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/box_collider.h"
#include "engine/scene/node.h"

namespace Zorn::Core {

class SceneQuadTreeNode;

/// One entry of a SceneQuadTree: a scene object and the collider whose bounds place it.
class SceneObject {
public:
    int __id = 0;
    /// The cell that holds it: the caller stores AddNode's answer here, and UpdateNode keeps it current.
    SceneQuadTreeNode* QuadNode = nullptr;
    engine::Ref<engine::Node> EngineObject;
    engine::Ref<engine::BoxCollider> EngineBox;
};

/// One cell of the tree, which owns its children.
class SceneQuadTreeNode {
public:
    SceneQuadTreeNode* Parent = nullptr;
    std::array<std::unique_ptr<SceneQuadTreeNode>, 4> Children;
    int ID = 0;
    std::vector<SceneObject*> NodeList;
    float Length = 0;
    float LooseFactor = 0;
    int Depth = 0;
    engine::Vector3 Center{0};
    int SubtreeObjCount = 0;
    /// In the x-z plane.
    engine::Rect AABB;
};

/// A quadtree of fixed depth over the ground plane (x and z): objects sit in the cell that their size and position call
/// for, and queries list the cells that overlap an object. The tree does not own its objects. Main thread.
class SceneQuadTree {
public:
    using Vector3 = engine::Vector3;

    SceneQuadTree();

    /// Builds every cell of `nMaxDepth` levels over the square of side `fLength` around `rCenter`. ArgumentError for
    /// fewer than one level.
    void Initialize(int nMaxDepth, float fLooseFactor, const Vector3& rCenter, float fLength);

    /// Places the object by its node's position and the size of the first box collider on it or below, and answers
    /// the cell. InvalidOperationError without a collider.
    SceneQuadTreeNode* AddNode(SceneObject& rGo);

    /// Moves the object to the cell that its collider's bounds now call for.
    void UpdateNode(SceneObject& rSceneGo);

    /// The non-empty cells that overlap the object's collider, parents before children.
    void GetAllIntersectSceneGos(const SceneObject& rSceneGo, std::vector<SceneQuadTreeNode*>& rQuadTreeNodes) const;

    void ClearAllNodes();

    /// Adds to this frame's debug shapes a wire box, coloured by depth, for each cell from `rQuadNode` down that holds
    /// an object; cells deeper than the colours go take the last one.
    void DebugDraw(const SceneQuadTreeNode* rQuadNode) const;

    std::array<Vector3, 4> QuadDirs;
    std::array<engine::Color, 6> DepthColors;
    int MaxDepth = 0;
    float LooseFactor = 0;
    std::unique_ptr<SceneQuadTreeNode> TreeRoot;
    Vector3 Center{0};
    float Length = 0;

private:
    std::unique_ptr<SceneQuadTreeNode> Build(SceneQuadTreeNode* parent, int id, const Vector3& center, float length,
                                             int depth) const;
    [[nodiscard]] SceneQuadTreeNode* CellFor(const engine::Bounds& bounds, const Vector3& position) const;
    static void Count(SceneQuadTreeNode* cell, int change);
    static void Clear(SceneQuadTreeNode* cell);
    void Query(SceneQuadTreeNode* cell, const engine::Rect& rect, std::vector<SceneQuadTreeNode*>& found) const;
};

/// Shows a tree among the debug shapes of each frame, which cameras that draw debug shapes put over their picture.
/// The scripts set `QuadTree`, which must outlive the component or be cleared first. Main thread.
class SceneQuadTreeDebugger final : public engine::Component {
public:
    /// The one created last, while it lives.
    [[nodiscard]] static SceneQuadTreeDebugger* Instance() { return sInstance.Get(); }

    SceneQuadTree* QuadTree = nullptr;

protected:
    void OnCreated() override { sInstance = this; }
    void OnLateFrame() override;

private:
    static inline engine::Ref<SceneQuadTreeDebugger> sInstance;
};

}  // namespace Zorn::Core
