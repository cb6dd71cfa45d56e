#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/singleton.h"
#include "engine/loop/routine.h"
#include "engine/math/values.h"
#include "engine/scene/ref.h"
#include "matchview/playback/g2_datas.h"
#include "matchview/playback/sim_match_data.h"
#include "runtime/bytes.h"

namespace engine {
class Node;
}

namespace Game {

class DreyAnimator;
class NetWorkDownloads;

/// The models that a playback step poses, by show id.
using ShowAnimators = std::unordered_map<std::int32_t, engine::Ref<DreyAnimator>>;

/// Shows one match from its stream, a file of records that carry event texts and encoded frames:
///
///     0  command, big-endian int32 (its low 16 bits count)    4  payload size, big-endian int32    8  payload
///
/// A load downloads the stream, which then plays while it arrives, or takes it whole from the content. A scan walks
/// the records as bytes arrive and indexes the frames (numbered in file order from 0), the goal highlights and the
/// event texts; playback fetches frames by number, unpacks them through the native unpacker, and poses the ball and
/// the models once per rendered frame at the caller's clock.
///
/// A load that fails is reported once, through the caller's failure action or else by IsEndPlay; what was indexed
/// before stays playable. Each load has its own number: the download and the scan of an ended or replaced load are
/// ignored. Nothing is thrown to the caller. Main thread only.
class DreyG2FileLoad : public Zorn::Core::TSingleton<DreyG2FileLoad> {
public:
    using FailedAction = std::function<void()>;

    static constexpr std::int32_t EventDataType = 4;
    static constexpr std::int32_t FrameDataType = 8;
    static constexpr std::int32_t HighLightDataType = 9;
    static constexpr std::int32_t EventTopSkipByte = 11;
    static constexpr std::int32_t BinaryTopSkipByte = 7;
    static constexpr std::int32_t HighLightGoalType = 5;
    static constexpr float PositionScale = 0.3042F;

    // Loading.

    /// Downloads and shows the stream at `urlStr`, saved at `savePath`, through the viewer's download queue, whose step
    /// must run; a stream already saved there plays at once. An empty address is logged and starts nothing.
    void OnStartDownload(const std::string& urlStr, const std::string& savePath, FailedAction onFailedAct);

    /// Shows a stream packaged as a text asset.
    void OnStartLoadFile(const std::string& fileName, FailedAction onFailedAct);

    /// Ends the current load, with its scan, and gives back the unpacker's blocks.
    void OnEndLoadAndParse();

    [[nodiscard]] bool IsFileLoadFinish() const { return mIsFileLoadFinish; }

    /// Frames indexed so far.
    [[nodiscard]] std::int32_t MaxPlayTime() const { return mMaxPlayTime; }

    /// Frames below it have all their bytes.
    [[nodiscard]] std::int32_t MaxCanPlayFrameTime() const { return mMaxCanPlayFrameTime; }

    /// The end of the goal highlight that holds the frame decoded last; 0 when none does.
    [[nodiscard]] std::int32_t GetNowGoalHlEndTime() const;

    /// The viewer should stop: a failure without a failure action, or the back button.
    bool IsEndPlay = false;
    bool IsPausePlay = false;

    // Frames.

    /// The frame, unpacked into the one frame value that every fetch shares; its time stamp is -1 when it cannot be
    /// had. The frame decoded last comes back without a second decode (frame 0 excepted).
    const DreyG2ToG3Parse::SimMatchData& GetSimMatchData(std::int32_t timeStamp);

    [[nodiscard]] std::int32_t LastParseDealTimeStamp() const { return mLastParseDealTimeStamp; }

    // Events.

    /// The half start in force at the time, or at the shown moment for a negative time; null when there is none.
    [[nodiscard]] const nlohmann::json* GetNowTimeHalfJson(std::int32_t fileTimeStamp) const;

    /// When the half ends; -1 when no event says.
    [[nodiscard]] std::int32_t GetHalfEndTimeStamp(std::int32_t halfNum) const;

    /// The first goal from 19 before the shown moment to 9 after it; null when there is none.
    [[nodiscard]] const nlohmann::json* GetGoalEventJson() const;

    /// The score with every goal up to the shown moment.
    void GetMatchNowTimeScore(std::int32_t& homeScore, std::int32_t& awayScore) const;

    [[nodiscard]] std::int32_t NowGainBallPlayerId() const { return mNowGainBallPlayerId; }
    [[nodiscard]] std::int32_t NowGainBallPlayerQlId() const { return mNowGainBallPlayerQlId; }
    [[nodiscard]] std::int32_t NowGainBallTeamId() const { return mNowGainBallTeamId; }
    [[nodiscard]] const engine::Vector3& NowGainBallPlayerPos() const { return mNowGainBallPlayerPos; }

    // Playback.

    /// One playback step at the caller's clock: picks the frame to show, moves the ball and the models toward it, and
    /// returns whether a frame was shown or is still being waited for. `isSetTime` jumps to the frame that the clock
    /// names. `selfIsHomeTeam` changes nothing.
    bool OnDealSimMatch(std::int32_t timeStamp, engine::Ref<engine::Node> ballObj, const ShowAnimators& showAllAni,
                        bool selfIsHomeTeam, bool isSetTime);

    /// Pulls the cursor back to the playable bound.
    void SetMaxLastAniGameTimeStamp();

    /// Plays again from the start; the next step is a jump.
    void ReStartPlay();

    /// The cursor, a frame number.
    [[nodiscard]] std::int32_t LastAniGameTimeStamp() const { return mLastAniGameTimeStamp; }

    /// The time stamp of the frame shown last: the shown moment of the events.
    [[nodiscard]] std::int32_t LastShowFileTimeStamp() const { return mLastShowFileTimeStamp; }

    /// The most frames that the cursor moves in one step.
    std::int32_t PlaySecFrameFileLoad = 50;

    // Show ids: player id × 1000 + team × 100 + slot, referees 100022 + slot.

    /// The ids come from the frames: one too large for the show id wraps, as 32 bits do, and names nobody.
    [[nodiscard]] static constexpr std::int32_t GetPlayerShowId(std::int32_t playerId, std::int32_t teamId,
                                                                std::int32_t playerIdx) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(playerId) * 1000U +
                                         static_cast<std::uint32_t>(teamId) * 100U +
                                         static_cast<std::uint32_t>(playerIdx));
    }
    [[nodiscard]] static constexpr std::int32_t GetIndexByShowPlayerId(std::int32_t showPlayerId) {
        return showPlayerId % 100;
    }
    [[nodiscard]] static constexpr std::int32_t GetTeamByShowPlayerId(std::int32_t showPlayerId) {
        return FloorDiv(showPlayerId, 100) % 10;
    }
    /// Home 0 to 10, away 11 to 21, referees 22 to 24.
    [[nodiscard]] static constexpr std::int32_t GetIndexAllByShowPlayerId(std::int32_t showPlayerId) {
        return GetIndexByShowPlayerId(showPlayerId) + GetTeamByShowPlayerId(showPlayerId) * 11;
    }
    [[nodiscard]] static constexpr std::int32_t GetRefereeShowId(std::int32_t showIndex) { return showIndex + 100022; }
    /// Tells referees from players while player ids are below 100.
    [[nodiscard]] static constexpr bool IsRefereeId(std::int32_t showId) { return showId > 99999; }

    // Byte helpers.

    /// Big-endian.
    [[nodiscard]] static std::int32_t ByteToInt(std::span<const std::uint8_t, 4> bytes);

    /// Little-endian; -1 when the buffer is absent or the value does not fit in it.
    [[nodiscard]] static std::int16_t GetLittleEndianInt16(runtime::ByteView bytes, std::int64_t start);
    [[nodiscard]] static std::int32_t GetLittleEndianInt32(runtime::ByteView bytes, std::int64_t start);

    /// The index, for those who look at it: frame number -> its place and length in the stream.
    [[nodiscard]] const std::vector<std::int32_t>& FramePositions() const { return _allTimeAndDataIdx; }
    [[nodiscard]] const std::vector<std::int32_t>& FrameSizes() const { return _allTimeAndDataSize; }

    /// First frame of a goal highlight -> the frame number after its last.
    [[nodiscard]] const std::map<std::int32_t, std::int32_t>& HighLights() const { return _highLightGoldTimeData; }

    /// The name under which the scan runs in DreyCoroutineMgr.
    static constexpr std::string_view kScanRoutine = "DreyG2FileLoad.OnDealDataInfo";

private:
    friend TSingleton;
    DreyG2FileLoad();

    using Buffer = std::shared_ptr<const runtime::Bytes>;

    /// What the step decided: whether to pose, which frame, and how far toward it.
    struct StepDecision {
        bool pose = false;
        const DreyG2ToG3Parse::SimMatchData* show = nullptr;
        float pro = 1;
    };

    [[nodiscard]] static constexpr std::int32_t FloorDiv(std::int32_t value, std::int32_t divisor) {
        const std::int32_t quotient = value / divisor;
        return quotient * divisor > value ? quotient - 1 : quotient;
    }

    // Loading.
    void InitBaseInfo();
    void Clear();
    std::uint32_t BeginLoad(FailedAction onFailedAct);
    void StartScan(std::uint32_t load);
    void TakeArrivedBytes(std::uint32_t load);
    void OnDownloadProgress(std::uint32_t load, const NetWorkDownloads& download, const Buffer& bytes);
    void OnDownloadComplete(std::uint32_t load, bool isSuccess, const Buffer& bytes);
    engine::Routine OnDealDataInfo(std::uint32_t load);
    void OnDealLoadFailed(std::uint32_t load);
    [[nodiscard]] bool IsCurrent(std::uint32_t load) const { return load == mLoad; }
    [[nodiscard]] runtime::ByteView Bytes() const;
    [[nodiscard]] bool IsUsable(std::int64_t begin, std::int64_t size) const;
    [[nodiscard]] bool CheckCanPlayerFrame(std::int64_t beginIndex, std::int64_t dataSize) const;
    void CheckAllCanPlayFrame();
    void AddFrame(std::int64_t position, std::int64_t size);

    // Events.
    void ParseEventJson();
    void CheckGainPosEventJson();
    void ClearEvents();

    // Playback.
    StepDecision DealSimBetweenAni(std::int32_t now, bool isSetTime);
    void ComputeLocalJoints(const DreyG2ToG3Parse::SimPlayerData& player);
    void PoseBall(engine::Node& ball, const DreyG2ToG3Parse::SimBallData& target, float pro) const;
    void ClearPlayback();

    // The stream and its index.
    Buffer _fileBytes;
    std::int32_t _fileCanUseLength = 0;
    bool mIsFileLoadFinish = false;
    FailedAction _loadFileFailedAct;
    std::int64_t _curSearchIndex = 0;
    SimIPCHeader _simIpcHeader;
    std::vector<std::int32_t> _allTimeAndDataIdx;
    std::vector<std::int32_t> _allTimeAndDataSize;
    std::map<std::int32_t, std::int32_t> _eventIdxAndSizeDic;
    std::map<std::int32_t, std::int32_t> _highLightGoldTimeData;
    std::int32_t mMaxPlayTime = 0;
    std::int32_t mMaxCanPlayFrameTime = 0;

    /// The download's own request, which reports what its transfer has received; none once it has ended.
    std::shared_ptr<NetWorkDownloads> mDownload;

    /// Counts the loads; 0 is none.
    std::uint32_t mLoad = 0;
    bool mFailureReported = false;

    // The frame decoded last.
    DreyG2ToG3Parse::SimMatchData _parseSimMatchData;
    std::int32_t mLastParseDealTimeStamp = 0;

    // Events.
    std::map<std::int32_t, nlohmann::json> _eventJsonDic;
    std::vector<nlohmann::json> _startHalfEventData;
    std::map<std::int32_t, nlohmann::json> _gainPosEventDic;
    std::vector<nlohmann::json> _goalEventData;
    std::string _eventDataByte;
    std::int32_t _nowGainBallTime = -1;
    std::int32_t mNowGainBallPlayerId = -1;
    std::int32_t mNowGainBallPlayerQlId = -1;
    std::int32_t mNowGainBallTeamId = -1;
    engine::Vector3 mNowGainBallPlayerPos{};

    // Playback.
    std::int32_t mLastAniGameTimeStamp = 0;
    std::int32_t _lastAniStartGameTimeStamp = 0;
    std::int32_t _lastAniFileTimeStamp = 0;
    std::int32_t mLastShowFileTimeStamp = 0;
    engine::Matrix4 _flipMatrix4X4;
    std::array<engine::Matrix4, DreyG2ToG3Parse::kJointCount> _tempParentInverses{};
    std::array<engine::Matrix4, DreyG2ToG3Parse::kJointCount> _tempLocalJointData{};
};

}  // namespace Game
