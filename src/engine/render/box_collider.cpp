/*
 * Keeps the enabled boxes in an ActiveList and tests a ray against them one by one, each in its
 * node's space, where the box is axis-aligned.
 */
#include "engine/render/box_collider.h"

#include "engine/math/values.h"
#include "engine/render/active_list.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace engine {

void BoxCollider::Describe(runtime::TypeBuilder<BoxCollider>& type) {
    type.Base<Component>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds::FromSize(center, glm::abs(size)).Transformed(GetNode().LocalToWorld());
}

void BoxCollider::OnEnabled() { ActiveList<BoxCollider>::Add(*this); }

void BoxCollider::OnDisabled() { ActiveList<BoxCollider>::Remove(*this); }

std::vector<RaycastHit> RaycastAll(const Ray& ray, int layerMask, float maxDistance) {
    std::vector<RaycastHit> hits;
    ActiveList<BoxCollider>::ForEach([&](BoxCollider& box) {
        // Layer 3 passes a mask of 8, since 8 >> 3 & 1 is 1.
        if ((layerMask >> (box.GetNode().Layer() & 31) & 1) == 0) return;
        // The direction keeps the node's scale, so that distances along it stay those of the world.
        const Matrix4 toLocal = InverseAffine(box.GetNode().LocalToWorld());
        const Ray local{MultiplyPoint(toLocal, ray.origin), MultiplyVector(toLocal, ray.direction)};
        const auto distance = Bounds::FromSize(box.center, glm::abs(box.size)).Raycast(local);
        // An empty `distance`, from a miss, does not compare as greater than 0 and drops out here.
        if (distance > 0.0F && distance <= maxDistance) hits.push_back({&box, ray.PointAt(*distance), *distance});
    });
    // Hits at equal distances keep the order in which their boxes were enabled.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace engine
