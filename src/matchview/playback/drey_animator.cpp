/*
 * Turns the joint matrices of a frame into node placements on a player model. The first
 * SetNowTimeShow binds the nodes by the paths in DreyG2Datas::JointNameDic, so InitJointNameInfo
 * has to run before it; later calls reuse the bound nodes. A joint number is at once the index
 * into the node arrays, the mask table and the frame's matrices. The marker that SetSelect works
 * on is found in the same binding.
 */
#include "matchview/playback/drey_animator.h"

#include <cmath>
#include <optional>

#include "matchview/playback/g2_datas.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

constexpr std::string_view kShadowRoot = "shadow_model_base/shadow_model/";
constexpr std::string_view kSelectedChild = "selected";

bool IsFinite(const engine::Quaternion& rotation) {
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

bool IsFinite(const engine::Vector3& position) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
}

// A step of 1 or more, a negative one and NaN are not partial; the pose is then set outright.
bool IsPartial(float stepPro) { return stepPro >= 0 && stepPro < 1; }

}  // namespace

void DreyAnimator::Describe(runtime::TypeBuilder<DreyAnimator>& type) { type.Base<engine::Component>(); }

engine::Ref<engine::Node> DreyAnimator::Joint(int index) const {
    return index >= 0 && index < DreyG2ToG3Parse::kJointCount ? _jointTrans[static_cast<std::size_t>(index)]
                                                              : engine::Ref<engine::Node>();
}

void DreyAnimator::LoadJointData() {
    if (std::exchange(mBound, true)) return;
    const auto& paths = DreyG2Datas::JointNameDic;
    if (paths.empty()) return;
    auto& model = GetNode();
    for (const auto& [index, path] : paths) {
        if (index < 0 || index >= DreyG2ToG3Parse::kJointCount) continue;
        const auto joint = model.Find(path);
        // A joint missing from the model stays out of _jointTranList and is not posed; a missing
        // shadow node only leaves its slot null.
        if (!joint) continue;
        _jointTrans[static_cast<std::size_t>(index)] = joint;
        _shadowJointTrans[static_cast<std::size_t>(index)] = model.Find(std::string(kShadowRoot) + path);
        _jointTranList.push_back(index);
    }
    _selectObj = model.Find(kSelectedChild);
    if (_selectObj) {
        _selectObjSp = _selectObj->GetComponent<engine::SpriteRenderer>();
        _selectObj->SetActive(false);
    }
}

void DreyAnimator::SetNowTimeShow(const engine::Vector3& worldPos, std::span<const engine::Matrix4> allJointData,
                                  float stepPro) {
    LoadJointData();
    if (allJointData.empty() || _jointTranList.empty()) return;
    auto& model = GetNode();
    if (!model.ActiveSelf()) model.SetActive(true);

    // A partial step starts from the current pose, not from the last frame: with 0.25 and a target
    // x of 4, x goes from 0 to 1 and on the next call to 1.75.
    const bool partial = IsPartial(stepPro);
    const float share = std::clamp(stepPro, 0.0F, 1.0F);
    if (IsFinite(worldPos)) model.SetPosition(partial ? glm::mix(model.Position(), worldPos, share) : worldPos);

    const auto& masks = DreyG2Datas::JointSQTMasks;
    for (const auto index : _jointTranList) {
        const auto slot = static_cast<std::size_t>(index);
        auto* joint = _jointTrans[slot].Get();
        if (slot >= allJointData.size() || slot >= masks.size() || !joint) continue;
        const auto& matrix = allJointData[slot];
        const bool root = index == 0;
        const auto mask = masks[slot].Mask;
        // Each joint, and its shadow, is placed once with all that changes, rather than once for each part of it.
        std::optional<engine::Quaternion> rotation;
        if (HasRotation(mask)) {
            const auto target = glm::normalize(glm::quat_cast(glm::mat3(matrix)));
            // A matrix that gives no finite rotation leaves the joint the one it has.
            if (IsFinite(target)) rotation = partial ? glm::slerp(joint->LocalRotation(), target, share) : target;
        }
        std::optional<engine::Vector3> position;
        if (HasPosition(mask)) {
            const auto target = engine::Vector3(matrix[3]);
            if (IsFinite(target)) position = partial ? glm::mix(joint->LocalPosition(), target, share) : target;
        }
        // The root goes on even with nothing to set, as it still needs its mirrored scale.
        if (!root && !rotation && !position) continue;
        const auto place = [&](engine::Node& node) {
            // A part without a value falls back to that node's own, so joint and shadow may differ
            // there.
            node.SetLocalPlacement(position.value_or(node.LocalPosition()), rotation.value_or(node.LocalRotation()),
                                   root ? engine::Vector3(-1, 1, 1) : node.LocalScale());
        };
        place(*joint);
        if (auto* shadow = _shadowJointTrans[slot].Get()) place(*shadow);
    }
}

void DreyAnimator::SetSelect(bool isShowSel, const engine::Color& showColor) {
    // Does nothing until a first pose has bound the marker and its renderer.
    if (!_selectObj || !_selectObjSp) return;
    if (_selectObj->ActiveSelf() != isShowSel) _selectObj->SetActive(isShowSel);
    if (isShowSel) _selectObjSp->color = showColor;
}

}  // namespace Game
