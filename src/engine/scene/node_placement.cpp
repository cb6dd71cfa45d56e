#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

/// A rotation as it looks through the mirrors that a scale's negative components are.
Quaternion Mirrored(const Quaternion& rotation, const Vector3& scale) {
    const float x = std::copysign(1.0F, scale.x);
    const float y = std::copysign(1.0F, scale.y);
    const float z = std::copysign(1.0F, scale.z);
    return {rotation.w, rotation.x * y * z, rotation.y * x * z, rotation.z * x * y};
}

}  // namespace

Quaternion Node::Rotation() const {
    auto rotation = mRotation;
    for (const auto* above = mParent; above; above = above->mParent) {
        rotation = above->mRotation * Mirrored(rotation, above->mScale);
    }
    return rotation;
}

Vector3 Node::WorldScale() const {
    const auto scale = glm::mat3_cast(glm::conjugate(Rotation())) * WorldAxes();
    return {scale[0].x, scale[1].y, scale[2].z};
}

void Node::SetPosition(const Vector3& position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(glm::normalize(mParent ? mParent->WorldRotationToLocal(rotation) : rotation));
}

Quaternion Node::WorldRotationToLocal(const Quaternion& rotation) const {
    return Mirrored(glm::conjugate(mRotation) * (mParent ? mParent->WorldRotationToLocal(rotation) : rotation), mScale);
}

void Node::LookAt(const Vector3& target, const Vector3& up) {
    const auto direction = Normalized(target - Position());
    if (direction != Vector3()) SetRotation(LookRotation(direction, up));
}

bool Node::HasChanged() const {
    Confirm();
    return mComputedAt != mClearedAt;
}

void Node::ClearChanged() {
    Confirm();
    mClearedAt = mComputedAt;
}

void Node::Confirm() const {
    const auto* above = mParent ? &mParent->LocalToWorld() : nullptr;
    if (mComputedAt == kMoved || (mParent && mParent->mComputedAt > mComputedAt)) {
        // Scaled, turned and moved as Compose does, without its row of zeros to multiply.
        const auto axes = glm::mat3_cast(mRotation);
        const Vector3 x = axes[0] * mScale.x;
        const Vector3 y = axes[1] * mScale.y;
        const Vector3 z = axes[2] * mScale.z;
        // Column by column into place: a whole matrix built first would be copied once more. The parent's columns
        // are read first, as the compiler cannot tell that the writes leave them alone, and into registers: a copy
        // in memory would put a store and a load more on the chain from each parent to its child.
        if (above) {
            const Vector4 a0 = (*above)[0];
            const Vector4 a1 = (*above)[1];
            const Vector4 a2 = (*above)[2];
            const Vector4 a3 = (*above)[3];
            const auto turned = [&](const Vector3& v) { return a0 * v.x + a1 * v.y + a2 * v.z; };
            mWorld[0] = turned(x);
            mWorld[1] = turned(y);
            mWorld[2] = turned(z);
            mWorld[3] = turned(mPosition) + a3;
        } else {
            mWorld[0] = Vector4(x, 0);
            mWorld[1] = Vector4(y, 0);
            mWorld[2] = Vector4(z, 0);
            mWorld[3] = Vector4(mPosition, 1);
        }
        mComputedAt = sMoves;
    }
    mConfirmedAt = sMoves;
}

}  // namespace engine
