#include <bitset>
#include <cmath>

#include "core/utility/log.h"
#include "engine/scene/node.h"
#include "matchview/playback/drey_animator.h"
#include "matchview/playback/g2_file_load.h"

namespace Game {
namespace {

using DreyG2ToG3Parse::SimMatchData;
using DreyG2ToG3Parse::SimPlayerData;

bool IsPartial(float pro) { return pro >= 0 && pro < 1; }

engine::Matrix4 ToMatrix(const DreyG2ToG3Parse::SimMatrix44& matrix) {
    engine::Matrix4 result;
    std::memcpy(static_cast<void*>(&result), matrix.f.data(), sizeof result);
    return result;
}

engine::Vector3 ToVector(const DreyG2ToG3Parse::SimVector3& vector) { return {vector.f[0], vector.f[1], vector.f[2]}; }

/// Whether a joint's global matrix has an inverse to place its children by. The matrix keeps (0, 0, 0, 1) in its last
/// row, and its determinant is then that of its turn and scale alone, a third of the work. No entry of the frame's
/// matrix that is not a finite number, in its translation either, escapes that determinant: the flip that made the
/// global matrix multiplied every column of it, and 0 times an infinity is no number.
bool IsInvertible(const engine::Matrix4& global) {
    const bool affine = global[0][3] == 0 && global[1][3] == 0 && global[2][3] == 0 && global[3][3] == 1;
    const float determinant = affine ? glm::determinant(glm::mat3(global)) : glm::determinant(global);
    return std::isfinite(determinant) && std::abs(determinant) > 1e-12F;
}

}  // namespace

void DreyG2FileLoad::ClearPlayback() {
    mLastParseDealTimeStamp = 0;
    _parseSimMatchData.mTimeStamp = -1;
    mLastShowFileTimeStamp = 0;
    mLastAniGameTimeStamp = 0;
    _lastAniStartGameTimeStamp = 0;
    _lastAniFileTimeStamp = 0;
}

void DreyG2FileLoad::ReStartPlay() {
    mLastParseDealTimeStamp = 0;
    mLastShowFileTimeStamp = 0;
    _lastAniStartGameTimeStamp = 0;
    mLastAniGameTimeStamp = 0;
    _lastAniFileTimeStamp = 0;
    _nowGainBallTime = -1;
    mNowGainBallPlayerId = -1;
    mNowGainBallPlayerQlId = -1;
    mNowGainBallTeamId = -1;
}

void DreyG2FileLoad::SetMaxLastAniGameTimeStamp() {
    if (mMaxPlayTime <= 0 || mMaxCanPlayFrameTime <= 0 || mMaxCanPlayFrameTime >= mLastAniGameTimeStamp) return;
    _lastAniStartGameTimeStamp = mLastAniGameTimeStamp = mMaxCanPlayFrameTime;
    const auto& frame = GetSimMatchData(mMaxCanPlayFrameTime);
    if (frame.mTimeStamp != -1) _lastAniFileTimeStamp = frame.mTimeStamp;
}

DreyG2FileLoad::StepDecision DreyG2FileLoad::DealSimBetweenAni(std::int32_t now, bool isSetTime) {
    auto& cur = mLastAniGameTimeStamp;
    auto& s0 = _lastAniStartGameTimeStamp;
    auto& f0 = _lastAniFileTimeStamp;
    const auto t = _parseSimMatchData.mTimeStamp;
    StepDecision decision{.pose = false, .show = &_parseSimMatchData, .pro = 1};

    if (!mIsFileLoadFinish && (cur >= mMaxPlayTime || cur >= mMaxCanPlayFrameTime)) return decision;

    if (isSetTime || f0 <= 0 || cur <= 0 || now <= 0 || t <= 0 || s0 <= 0 || now < s0) {
        const auto* show = &GetSimMatchData(now);
        if (show->mTimeStamp < 0 && cur >= 1 && cur < mMaxPlayTime && cur < mMaxCanPlayFrameTime) {
            show = &GetSimMatchData(cur);
        }
        decision.show = show;
        if (show->mTimeStamp < 0) {
            ++cur;
            return decision;
        }
        s0 = now;
        cur = now;
        f0 = show->mTimeStamp;
        decision.pose = true;
        return decision;
    }

    // The clock and the frames' time stamps are compared in 64 bits, where no difference wraps.
    const auto elapsed = static_cast<std::int64_t>(now) - s0;
    if (t != f0 && elapsed >= static_cast<std::int64_t>(t) - f0) {
        s0 = now;
        f0 = t;
        decision.pose = true;
        return decision;
    }
    bool advanced = false;
    const auto* show = &_parseSimMatchData;
    if (t == f0 && elapsed > 0) {
        for (std::int32_t step = 0; step < PlaySecFrameFileLoad; ++step) {
            ++cur;
            advanced = true;
            show = &GetSimMatchData(cur);
            if (show->mTimeStamp >= 1 && show->mTimeStamp >= t + elapsed) break;
        }
    }
    decision.show = show;
    if (show->mTimeStamp < 0) return decision;
    float pro = static_cast<float>(elapsed) / static_cast<float>(static_cast<std::int64_t>(show->mTimeStamp) - f0);
    decision.pose = true;
    if (pro >= 1) {
        s0 = now;
        f0 = show->mTimeStamp;
        return decision;
    }
    // The frame just reached is met again by the next advance.
    if (advanced) --cur;
    decision.pro = std::isnan(pro) ? 0 : std::clamp(pro, 0.0F, 1.0F);
    return decision;
}

void DreyG2FileLoad::ComputeLocalJoints(const SimPlayerData& player) {
    // A parent's inverse is worked out once for all its children. A degenerate parent has none, and leaves its
    // children in the model's space rather than making them undefined.
    std::bitset<DreyG2ToG3Parse::kJointCount> inverted;
    for (std::size_t k = 0; k < _tempLocalJointData.size(); ++k) {
        const auto global = ToMatrix(player.mJointMatrix[k]) * _flipMatrix4X4;
        auto& local = _tempLocalJointData[k];
        const auto parent = DreyG2Datas::PosingParent(k);
        local = parent && inverted[*parent] ? _tempParentInverses[*parent] * global : global;
        if (DreyG2Datas::HasChildren(k) && IsInvertible(global)) {
            _tempParentInverses[k] = glm::inverse(global);
            inverted.set(k);
        }
        if (k == 0) local = local * _flipMatrix4X4;
        local[3][0] *= PositionScale;
        local[3][1] *= PositionScale;
        local[3][2] *= PositionScale;
    }
}

void DreyG2FileLoad::PoseBall(engine::Node& ball, const DreyG2ToG3Parse::SimBallData& target, float pro) const {
    const bool partial = IsPartial(pro);
    const float share = std::clamp(pro, 0.0F, 1.0F);
    const auto position = ToVector(target.position);
    // As for the models: a position that is no number would take the ball, and the camera that follows it, away.
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z))
        ball.SetPosition(partial ? glm::mix(ball.Position(), position, share) : position);
    const auto& f = target.rotation.f;
    engine::Quaternion rotation(f[3], f[0], f[1], f[2]);
    const float length = glm::length(rotation);
    if (!std::isfinite(length) || length < 1e-6F) return;
    rotation /= length;
    ball.SetRotation(partial ? glm::slerp(ball.Rotation(), rotation, share) : rotation);
}

bool DreyG2FileLoad::OnDealSimMatch(std::int32_t timeStamp, engine::Ref<engine::Node> ballObj,
                                    const ShowAnimators& showAllAni, bool /*selfIsHomeTeam*/, bool isSetTime) {
    if (timeStamp < 0 || !ballObj || showAllAni.empty()) return false;
    try {
        const auto decision = DealSimBetweenAni(timeStamp, isSetTime);
        const auto& show = *decision.show;
        if (show.mTimeStamp < 0) return false;
        mLastShowFileTimeStamp = show.mTimeStamp;
        CheckGainPosEventJson();
        if (!decision.pose) return true;

        PoseBall(*ballObj, show.mBallInfo, decision.pro);
        const auto pose = [&](const SimPlayerData& player, std::int32_t team, std::int32_t slot) {
            const bool referee = team < 0;
            const auto showId = referee ? GetRefereeShowId(slot) : GetPlayerShowId(player.id, team, slot);
            const auto found = showAllAni.find(showId);
            if (found == showAllAni.end() || !found->second) return;
            ComputeLocalJoints(player);
            const auto position = ToVector(player.position);
            found->second->SetNowTimeShow(position, _tempLocalJointData, decision.pro);
            if (!referee && team == mNowGainBallTeamId && player.id == mNowGainBallPlayerId) {
                mNowGainBallPlayerPos = {position.x, 0, position.z};
            }
        };
        for (std::int32_t slot = 0; slot < show.mHomePlayerCnt; ++slot)
            pose(runtime::At(show.mHomePlayers, slot), 0, slot);
        for (std::int32_t slot = 0; slot < show.mAwayPlayerCnt; ++slot)
            pose(runtime::At(show.mAwayPlayers, slot), 1, slot);
        for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(show.mRefs.size()); ++slot)
            pose(show.mRefs[static_cast<std::size_t>(slot)], -1, slot);
        return true;
    } catch (const std::exception& error) {
        Zorn::Core::Utility::Log::PrintError("OnDealSimMatch Error :{0}", error.what());
        return false;
    }
}

}  // namespace Game
