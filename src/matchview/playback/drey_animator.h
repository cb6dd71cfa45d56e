#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/values.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "matchview/playback/sim_match_data.h"

namespace Game {

/// Poses one player model from match frames: it binds the model's 25 stream joints, and those of its shadow copy, by
/// their paths below the model, once, on the first pose; a model made before the joint paths exist stays unposed.
/// Main thread only.
class DreyAnimator : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<DreyAnimator>& type);

    /// Places the model at `worldPos` and gives each joint the transform of its local matrix, or, with `stepPro` from
    /// 0 up to 1, moves model and joints that share of the way there. The root joint is mirrored in x.
    void SetNowTimeShow(const engine::Vector3& worldPos, std::span<const engine::Matrix4> allJointData, float stepPro);

    /// Shows or hides the selection marker, the child "selected", and tints it.
    void SetSelect(bool isShowSel, const engine::Color& showColor);

    /// The joint's node, or null while it is not bound.
    [[nodiscard]] engine::Ref<engine::Node> Joint(int index) const;

private:
    void LoadJointData();

    bool mBound = false;
    std::array<engine::Ref<engine::Node>, DreyG2ToG3Parse::kJointCount> _jointTrans;
    std::array<engine::Ref<engine::Node>, DreyG2ToG3Parse::kJointCount> _shadowJointTrans;
    std::vector<std::int32_t> _jointTranList;
    engine::Ref<engine::Node> _selectObj;
    engine::Ref<engine::SpriteRenderer> _selectObjSp;
};

}  // namespace Game
