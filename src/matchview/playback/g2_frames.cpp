#include "matchview/playback/g2_file_load.h"

namespace Game {

const DreyG2ToG3Parse::SimMatchData& DreyG2FileLoad::GetSimMatchData(std::int32_t timeStamp) {
    if (timeStamp == mLastParseDealTimeStamp && mLastParseDealTimeStamp >= 1) return _parseSimMatchData;
    _parseSimMatchData.mTimeStamp = -1;
    const auto bytes = Bytes();
    if (bytes.empty() || timeStamp < 0 || timeStamp >= static_cast<std::int32_t>(_allTimeAndDataIdx.size())) {
        return _parseSimMatchData;
    }
    const auto position = _allTimeAndDataIdx[static_cast<std::size_t>(timeStamp)];
    const auto size = _allTimeAndDataSize[static_cast<std::size_t>(timeStamp)];
    if (position < 0 || size <= 0 || !IsUsable(position, size)) return _parseSimMatchData;

    ParseEventJson();
    const auto frame = bytes.subspan(static_cast<std::size_t>(position), static_cast<std::size_t>(size));
    // A refused frame counts as the one decoded last: the frame before it, asked for again, is decoded again rather
    // than given back as refused.
    mLastParseDealTimeStamp = timeStamp;
    DreyG2Datas::OnParseGen2ToGen3(frame, _parseSimMatchData);
    return _parseSimMatchData;
}

}  // namespace Game
