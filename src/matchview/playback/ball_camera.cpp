/*
 * Places a camera from the ball's position and handles the buttons of the viewer. After each
 * frame's updates the ball's place on the pitch selects four of nine stations, whose positions,
 * angles and fields of view are blended and written to the camera. The ball's unclamped position
 * then decides whether its children show and where the models face. The control class works apart
 * from this: it changes flags on the loader and the global time scale, and can slide its own node.
 */
#include "matchview/playback/ball_camera.h"

#include <cmath>

#include "engine/animation/motion.h"
#include "engine/loop/time.h"
#include "matchview/playback/g2_file_load.h"
#include "presentation/camera/camera_stack.h"
#include "runtime/type_builder.h"

namespace Game {

void DreyBallCamera::Describe(runtime::TypeBuilder<DreyBallCamera>& type) {
    type.Base<engine::Component>()
        .Field("IsBeginPlay", &DreyBallCamera::IsBeginPlay)
        .Field("rotateModel", &DreyBallCamera::rotateModel)
        .Field("rotateUpdateTime", &DreyBallCamera::rotateUpdateTime);
}

// Stations 0 to 2 lie near the halfway line, 3 to 5 toward positive z and 6 to 8 toward negative
// z. The first six are assigned and not appended, so a second call still ends with nine.
void DreyBallCamera::BuildStations() {
    _sidePosList = {{-221.7F, 77.8F, -3.4F},  {-166.6F, 76, -3.7F},     {-105.9F, 65.7F, -5.3F},
                    {-110.2F, 68.7F, 138.8F}, {-167.9F, 81.2F, 131.3F}, {-215.1F, 68.9F, 136.6F}};
    _sideRotAndFov = {{28.085F, 90, 0, 26},      {25.074F, 90, 0, 26},      {25.563F, 90, 0, 26},
                      {25.563F, 84.556F, 0, 26}, {26.272F, 83.709F, 0, 26}, {26.272F, 83.709F, 0, 26}};
    // The stations toward the other end mirror those toward this one in z and about the halfway line's yaw.
    for (int station = 3; station < 6; ++station) {
        auto position = _sidePosList[static_cast<std::size_t>(station)];
        position.z = -position.z;
        auto angles = _sideRotAndFov[static_cast<std::size_t>(station)];
        // Stations 3, 4 and 5 pair with 2, 1 and 0, which stand on the same side in x. For station
        // 3 the yaw becomes 2 * 90 - 84.556 = 95.444.
        angles.y = 2 * _sideRotAndFov[static_cast<std::size_t>(5 - station)].y - angles.y;
        _sidePosList.push_back(position);
        _sideRotAndFov.push_back(angles);
    }
    // Full length and width, then half of each; the blend uses the halves.
    _stadiumSize = {361.2F, 240.1F, 180.6F, 120.05F};
    _ballPosSideIndex = {0, 0, 0, 0};
}

void DreyBallCamera::OnStarted() {
    if (auto* stack = CameraStackMono::Instance()) {
        _mainCamera = stack->CameraStack();
        if (_mainCamera) _mainCameraTra = _mainCamera->GetNode();
    }
    _ballAllObjs.clear();
    // Taken once, so children added later are not shown or hidden with the rest.
    for (auto* child : GetNode().Children()) _ballAllObjs.emplace_back(child);
    _ballHideVec4 = {-132, 132, -195, 195};
    _rotateAngleDeal = 57.295776F;
    if (_sidePosList.empty() || _sideRotAndFov.empty()) BuildStations();
}

bool DreyBallCamera::DealBallSideIndex() {
    // Lets the blend be asked for before OnStarted has run.
    if (_sidePosList.size() < 9) BuildStations();
    auto ball = GetNode().Position();
    const float halfWidth = _stadiumSize.w;
    const float halfLength = _stadiumSize.z;
    // Keeps both weights between 0 and 1, so the camera stops at the edge stations when the ball
    // leaves the pitch.
    ball.x = std::clamp(ball.x, -halfWidth, halfWidth);
    ball.z = std::clamp(ball.z, -halfLength, halfLength);
    _lastDealCameraPos = ball;

    const bool right = ball.x >= 0;
    const bool ahead = ball.z >= 0;
    // In order: the centre, the ball's side at the halfway line, the corner, and the middle of the
    // ball's end. Crossing x = 0 or z = 0 swaps stations only while their weight is 0, so the
    // camera does not jump.
    _ballPosSideIndex = {1, right ? 2 : 0, right ? (ahead ? 3 : 6) : (ahead ? 5 : 8), ahead ? 4 : 7};
    const float a = std::abs(ball.x) / halfWidth;
    const float b = std::abs(ball.z) / halfLength;
    const auto blend = [&](const auto& stations) {
        const auto& [i0, i1, i2, i3] = _ballPosSideIndex;
        const auto at = [&](int index) { return stations[static_cast<std::size_t>(index)]; };
        // A ball at x = 60.025, z = -90.3 has a = b = 0.5 and blends stations 1, 2, 6 and 7 at a
        // quarter each.
        return (1 - b) * ((1 - a) * at(i0) + a * at(i1)) + b * ((1 - a) * at(i3) + a * at(i2));
    };
    _tempPosVec3 = blend(_sidePosList);
    _tempRotFovVec4 = blend(_sideRotAndFov);
    return true;
}

void DreyBallCamera::OnLateFrame() {
    if (!IsBeginPlay) return;
    if (!_mainCamera || !_mainCameraTra) {
        // The camera stack may not have existed at the start, so it is sought again; a camera
        // found here is first moved on the next frame.
        if (auto* stack = CameraStackMono::Instance()) {
            _mainCamera = stack->CameraStack();
            if (_mainCamera) _mainCameraTra = _mainCamera->GetNode();
        }
        return;
    }
    DealBallSideIndex();
    _mainCameraTra->SetPosition(_tempPosVec3);
    _mainCameraTra->SetEulerAngles({_tempRotFovVec4.x, _tempRotFovVec4.y, _tempRotFovVec4.z});
    _mainCamera->fieldOfView = _tempRotFovVec4.w;

    if (_ballAllObjs.empty()) return;
    const auto ball = GetNode().Position();
    // The limits reach past the pitch, 132 against a half width of 120.05, so a ball just out of
    // play still shows.
    const bool shown =
        ball.x > _ballHideVec4.x && ball.x < _ballHideVec4.y && ball.z > _ballHideVec4.z && ball.z < _ballHideVec4.w;
    for (const auto& child : _ballAllObjs) {
        if (child && child->ActiveSelf() != shown) child->SetActive(shown);
    }
    UpdateRotateAct(ball);
}

void DreyBallCamera::UpdateRotateAct(const engine::Vector3& ballPos) {
    _rotateUpdateTime += engine::Time::Delta();
    if (_rotateUpdateTime < rotateUpdateTime) return;
    // Time left over is dropped: with an interval of 0.1 and frames of 0.04 seconds, the models
    // turn on every third frame.
    _rotateUpdateTime = 0;
    for (const auto& model : rotateModel) {
        if (!model) continue;
        const auto at = model->Position();
        // Measured from the ball to the model: 0 when the model lies along positive z, 90 along
        // positive x. Height plays no part, so models stay upright.
        const float yaw = std::atan2(at.x - ballPos.x, at.z - ballPos.z) * _rotateAngleDeal;
        model->SetEulerAngles({0, yaw, 0});
    }
}

void DreyControlMono::Describe(runtime::TypeBuilder<DreyControlMono>& type) { type.Base<engine::Component>(); }

void DreyControlMono::OnClickBack() { DreyG2FileLoad::Instance().IsEndPlay = true; }

void DreyControlMono::OnClickPause() {
    auto& loader = DreyG2FileLoad::Instance();
    loader.IsPausePlay = !loader.IsPausePlay;
}

void DreyControlMono::OnClickSetTimeScaleLow() { engine::Time::SetScale(0.1F); }

void DreyControlMono::OnClickSetTimeScaleNor() { engine::Time::SetScale(1); }

void DreyControlMono::OnClickBeginMove() {
    _isBeginMove = !_isBeginMove;
    // Starts the target afresh, so that a new slide does not chase the place where the last one
    // was heading.
    _tempVec3 = GetNode().Position();
}

void DreyControlMono::OnFrame() {
    if (!_isBeginMove) return;
    // The target moves by a fixed step each frame, whatever the frame's length: 6 units a second
    // at 60 frames. The node follows it, with `_temp2Vec3` carrying the damping's velocity between
    // frames.
    _tempVec3.x += 0.1F;
    const float step = engine::Time::Delta();
    GetNode().SetPosition(engine::SmoothDamp(GetNode().Position(), _tempVec3, _temp2Vec3, step, step));
}

}  // namespace Game
