#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/animation/motion.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Game {

/// What makes the map go on moving after the finger has left it.
enum class DragEffect : std::int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };

/// One movement of a dragging finger, in screen pixels.
struct DragGesture {
    engine::Vector2 position;
    /// Since the gesture's last event.
    engine::Vector2 delta;
};

/// Moves the map's camera over the ground with the finger, so that the ground point under the finger stays under it,
/// lets it glide on after release until its momentum dies away, and lets a bound check of the gameplay scripts pull
/// it back. It sets the frame rate for a moving and for a resting map. The scripts forward the map's touches to Press
/// and Drag. Main thread only.
class MapDraggableCamera : public engine::Component {
public:
    static constexpr int MaxDistanceCount = 5;

    static void Describe(runtime::TypeBuilder<MapDraggableCamera>& type);

    void Press(bool isPressed);
    void Drag(const DragGesture& gesture);

    /// Asks the bound check where the camera may be and goes there, at once or on a spring. Whether it moved.
    bool ConstrainToBounds(bool immediate);

    /// Decays `velocity` over `deltaTime`, at most a second, in steps of a millisecond whatever the frame rate, and
    /// gives the distance that it covers meanwhile.
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);

    [[nodiscard]] engine::Vector2 currentMomentum() const { return mMomentum; }
    void SetCurrentMomentum(engine::Vector2 momentum) { mMomentum = momentum; }

    /// Not used by the camera.
    engine::Vector2 scale{1, 1};
    /// A release whose last drag movements add up to this many pixels or fewer stops at once.
    float scrollWheelFactor = 0.1F;
    DragEffect dragEffect = DragEffect::Momentum;
    /// The first drag event of a press only notes where the finger is.
    bool smoothDragStart = true;
    /// Hundredths of each drag movement that go into the momentum.
    float momentumAmount = 35;
    /// The glide goes on while the momentum's squared length is above this × 0.0001.
    float momentumThreshold = 1;

    /// After every move.
    std::function<void()> OnUpdatedCameraPos;
    /// For the scripts; the camera never calls it.
    std::function<void()> OnFinished;
    /// Told the camera's local position, it returns true where that is allowed, else writes a position back: the
    /// camera then goes to the first position minus the difference.
    std::function<bool(engine::Vector3& position)> ConstrainCameraPos;

    /// Frames a second at rest and while moving; 0, as many as there can be, until set.
    std::int32_t NormalFps = 0;
    std::int32_t MoveFps = 0;
    /// The ground is the world map's, else the city's.
    bool IsWorldMap = false;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void MoveCamera(engine::Vector2 from, engine::Vector2 to);
    void StopSpring();
    void SetFrameRate(std::int32_t rate);
    [[nodiscard]] std::int32_t RestingOrMovingFps() const { return mDragStarted ? MoveFps : NormalFps; }

    engine::Ref<engine::Camera> mCam;
    engine::Ref<engine::Node> mTrans;
    engine::Ref<engine::SpringMover> sp;
    bool mPressed = false;
    engine::Vector2 mMomentum;
    bool mDragStarted = false;
    engine::Vector2 mPrevGesturePos;
    std::array<engine::Vector2, MaxDistanceCount> mDragDistance{};
    std::int32_t mDragFillIndex = 0;
};

}  // namespace Game
