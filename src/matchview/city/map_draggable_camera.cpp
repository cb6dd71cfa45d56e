/*
 * Moves the camera in two phases that share mMomentum and mPrevGesturePos. While the finger is
 * down, Drag shifts the camera directly and feeds the momentum; after release, OnFrame spends that
 * momentum by moving an imaginary finger on from the last position through the same MoveCamera.
 * Press switches between the phases and must come before the drags of a gesture, since it clears
 * what the last gesture left. ConstrainToBounds corrects the result in both phases, at once or
 * with a spring that the next press stops.
 */
#include "matchview/city/map_draggable_camera.h"

#include <cmath>

#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "matchview/city/map_camera_util.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kDampening = 12;
constexpr float kSpringStrength = 13;
constexpr float kMomentumBlend = 0.67F;

}  // namespace

void MapDraggableCamera::Describe(runtime::TypeBuilder<MapDraggableCamera>& type) {
    type.Base<engine::Component>()
        .Field("scale", &MapDraggableCamera::scale)
        .Field("scrollWheelFactor", &MapDraggableCamera::scrollWheelFactor)
        .Field("dragEffect", &MapDraggableCamera::dragEffect)
        .Field("smoothDragStart", &MapDraggableCamera::smoothDragStart)
        .Field("momentumAmount", &MapDraggableCamera::momentumAmount)
        .Field("momentumThreshold", &MapDraggableCamera::momentumThreshold)
        .Field("NormalFps", &MapDraggableCamera::NormalFps)
        .Field("MoveFps", &MapDraggableCamera::MoveFps)
        .Field("IsWorldMap", &MapDraggableCamera::IsWorldMap);
}

void MapDraggableCamera::OnCreated() {
    mCam = GetNode().GetComponent<engine::Camera>();
    mTrans = &GetNode();
}

void MapDraggableCamera::Press(bool isPressed) {
    // Cleared on release as well as on press, so that the frame rate falls back to NormalFps once
    // the glide is over.
    mDragStarted = false;
    mPressed = isPressed;
    if (isPressed) {
        mMomentum = {};
        // Otherwise the movements of an earlier swipe would count towards the release test in
        // OnFrame and let a mere tap glide.
        mDragDistance.fill({});
        StopSpring();
    } else if (dragEffect == DragEffect::MomentumAndSpring) {
        ConstrainToBounds(false);
    }
}

void MapDraggableCamera::Drag(const DragGesture& gesture) {
    if (!mDragStarted) {
        mDragStarted = true;
        if (smoothDragStart) {
            mPrevGesturePos = gesture.position;
            return;
        }
        // The position noted last belongs to an earlier press; this movement began where the finger was just now.
        mPrevGesturePos = gesture.position - gesture.delta;
    }
    MoveCamera(mPrevGesturePos, gesture.position);
    mPrevGesturePos = gesture.position;
    mDragDistance[static_cast<std::size_t>(mDragFillIndex)] = gesture.delta;
    mDragFillIndex = (mDragFillIndex + 1) % MaxDistanceCount;
    // With the default momentumAmount of 35, a movement of 10 pixels adds 10 × 0.35 × 0.67 =
    // 2.345.
    mMomentum += gesture.delta * (momentumAmount * 0.01F) * kMomentumBlend;
    // Without the spring the camera is held at the bounds during the drag, and the momentum is
    // dropped so that it doesn't push on against them after release. With the spring it may
    // overshoot until the finger lifts.
    if (dragEffect != DragEffect::MomentumAndSpring && ConstrainToBounds(true)) mMomentum = {};
}

void MapDraggableCamera::MoveCamera(Vector2 from, Vector2 to) {
    if (!mCam || !mTrans) return;
    const auto start = MapCameraUtil::GetWorldPos(*mCam, IsWorldMap, from.x, from.y);
    const auto end = MapCameraUtil::GetWorldPos(*mCam, IsWorldMap, to.x, to.y);
    const auto& position = mTrans->LocalPosition();
    // The camera goes against the finger: if the ground point moves from x = 3 to x = 5, the
    // camera's x falls by 2. Its height stays as it is.
    mTrans->SetLocalPosition({position.x - (end.x - start.x), position.y, position.z - (end.z - start.z)});
    if (OnUpdatedCameraPos) OnUpdatedCameraPos();
}

void MapDraggableCamera::OnFrame() {
    const float deltaTime = engine::Time::UnscaledDelta();
    // A held finger still lets the momentum decay, so a pause before release shortens the glide.
    // The offset is discarded because Drag does the moving.
    if (mPressed) {
        StopSpring();
        (void)SpringDampen(mMomentum, kDampening, deltaTime);
        return SetFrameRate(RestingOrMovingFps());
    }
    float recent = 0;
    for (const auto& distance : mDragDistance) recent += glm::length(distance);
    // Compares squared lengths: the default threshold of 1 ends the glide at a momentum of 0.01.
    if (glm::dot(mMomentum, mMomentum) > momentumThreshold * 0.0001F && recent > scrollWheelFactor) {
        const auto target = mPrevGesturePos + SpringDampen(mMomentum, kDampening, deltaTime);
        MoveCamera(mPrevGesturePos, target);
        mPrevGesturePos = target;
        if (!ConstrainToBounds(dragEffect == DragEffect::None)) StopSpring();
        return SetFrameRate(MoveFps);
    }
    (void)SpringDampen(mMomentum, kDampening, deltaTime);
    SetFrameRate(RestingOrMovingFps());
}

Vector2 MapDraggableCamera::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    const float seconds = std::min(deltaTime, 1.0F);
    const float steps = std::round(seconds * 1000);
    const float factor = 1 - strength * 0.001F;
    const float total = std::pow(factor, steps);
    const auto offset = velocity * ((total - 1) / std::log(factor) * 0.06F);
    velocity *= total;
    return offset;
}

// If the check refuses x = 12 and writes back 14, the offset is 2 and the camera goes to x = 10. A
// check that refuses without changing the position moves nothing, and the result is false.
bool MapDraggableCamera::ConstrainToBounds(bool immediate) {
    if (!mTrans) return false;
    const auto current = mTrans->LocalPosition();
    Vector3 offset;
    if (ConstrainCameraPos) {
        auto allowed = current;
        if (!ConstrainCameraPos(allowed)) offset = allowed - current;
    }
    if (glm::length(offset) == 0) return false;
    if (immediate) {
        mTrans->SetLocalPosition(current - offset);
    } else {
        auto& spring = engine::SpringMover::Begin(*mTrans, current - offset, kSpringStrength);
        // Keeps the spring on the same clock as the glide, which also runs on unscaled time.
        spring.unscaledTime = true;
        sp = &spring;
    }
    return true;
}

void MapDraggableCamera::StopSpring() {
    if (!sp && mTrans) sp = mTrans->GetComponent<engine::SpringMover>();
    if (sp && sp->Enabled()) sp->SetEnabled(false);
}

void MapDraggableCamera::SetFrameRate(std::int32_t rate) {
    if (engine::Time::TargetFrameRate() != rate) engine::Time::SetTargetFrameRate(rate);
}

}  // namespace Game
