#pragma once

#include <array>
#include <vector>

#include "engine/math/values.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Game {

/// Films the match from one side of the pitch, as television does: on the ball's node, after every frame's updates,
/// it places the camera stack's camera by blending nine fixed stations according to where the ball is, shows the
/// ball's children only near the pitch, and every `rotateUpdateTime` turns `rotateModel` about the vertical toward
/// the ball. It works while IsBeginPlay is set. Main thread only.
class DreyBallCamera : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<DreyBallCamera>& type);

    bool IsBeginPlay = false;
    std::vector<engine::Ref<engine::Node>> rotateModel;
    float rotateUpdateTime = 0.1F;

    /// Blends the station for the ball where it is now; always true.
    bool DealBallSideIndex();

    /// The last blend: the position, and the pitch, yaw, roll and vertical field of view.
    [[nodiscard]] const engine::Vector3& BlendedPosition() const { return _tempPosVec3; }
    [[nodiscard]] const engine::Vector4& BlendedRotationAndFov() const { return _tempRotFovVec4; }

protected:
    void OnStarted() override;

private:
    void OnLateFrame() override;
    void UpdateRotateAct(const engine::Vector3& ballPos);
    void BuildStations();

    float _rotateUpdateTime = 0;
    float _rotateAngleDeal = 57.295776F;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Node> _mainCameraTra;
    std::vector<engine::Ref<engine::Node>> _ballAllObjs;
    engine::Vector4 _ballHideVec4{-132, 132, -195, 195};
    engine::Vector4 _stadiumSize{361.2F, 240.1F, 180.6F, 120.05F};
    std::vector<engine::Vector3> _sidePosList;
    std::vector<engine::Vector4> _sideRotAndFov;
    std::array<int, 4> _ballPosSideIndex{};
    engine::Vector3 _lastDealCameraPos{};
    engine::Vector3 _tempPosVec3{};
    engine::Vector4 _tempRotFovVec4{};
};

/// The handlers of the viewer's control panel: back and pause set the loader's flags, which the scripts act on; the
/// speed buttons set the game's time scale; the move button slides this node along x. Main thread only.
class DreyControlMono : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<DreyControlMono>& type);

    void OnClickBack();
    void OnClickPause();
    void OnClickSetTimeScaleLow();
    void OnClickSetTimeScaleNor();

    /// Starts or stops the slide, from where the node is now.
    void OnClickBeginMove();

private:
    void OnFrame() override;

    bool _isBeginMove = false;
    engine::Vector3 _tempVec3{};
    engine::Vector3 _temp2Vec3{};
};

}  // namespace Game
