#pragma once

#include <limits>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

/// A box on a node that rays can hit while it is enabled.
class BoxCollider : public Component {
public:
    static void Describe(runtime::TypeBuilder<BoxCollider>& type);

    /// The axis-aligned box around it.
    [[nodiscard]] Bounds WorldBounds() const;

    /// In the node's space.
    Vector3 center;
    Vector3 size{1};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0;
};

/// Where `ray` enters the colliders on the layers of `layerMask`, nearest first. One that it starts in is not hit.
[[nodiscard]] std::vector<RaycastHit> RaycastAll(const Ray& ray, int layerMask = -1,
                                                 float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace engine
