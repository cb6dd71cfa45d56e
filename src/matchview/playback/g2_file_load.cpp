/*
 * Loads a match stream from a download or an asset and lists where its frames and events lie, even
 * while bytes are still arriving. BeginLoad gives out a new load number; the callbacks and the
 * scan carry it and stop once it is no longer current. The byte sources set _fileBytes,
 * _fileCanUseLength and mIsFileLoadFinish, and OnDealDataInfo, run through DreyCoroutineMgr, polls
 * these and fills the tables. A load that fails ends in OnDealLoadFailed; OnEndLoadAndParse drops
 * the load and gives back the unpacker's blocks.
 */
#include "matchview/playback/g2_file_load.h"

#include <limits>

#include "boot/services/net/network_downloads.h"
#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "engine/assets/text_asset.h"
#include "matchview/playback/coroutine_mgr.h"
#include "matchview/players/download_queue.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;

constexpr std::int64_t kHeaderFieldSize = 4;
constexpr std::int64_t kHeaderSize = 2 * kHeaderFieldSize;
constexpr std::int64_t kFramePayloadSkip = 13;
constexpr std::int64_t kBatchHeadSize = 25;
constexpr std::int64_t kLargestPosition = std::numeric_limits<std::int32_t>::max();
constexpr float kWaitLoadFile = 0.2F;
constexpr int kWaitLoadTime = 50;

}  // namespace

DreyG2FileLoad::DreyG2FileLoad() { InitBaseInfo(); }

// The identity with its first entry turned to -1 mirrors x: (2, 3, 4) becomes (-2, 3, 4).
void DreyG2FileLoad::InitBaseInfo() {
    _flipMatrix4X4 = engine::Matrix4(1);
    _flipMatrix4X4[0][0] = -1;
}

void DreyG2FileLoad::Clear() {
    _fileBytes = nullptr;
    _fileCanUseLength = 0;
    _loadFileFailedAct = nullptr;
    mIsFileLoadFinish = false;
    _curSearchIndex = 0;
    mMaxPlayTime = 0;
    mMaxCanPlayFrameTime = 0;
    _allTimeAndDataIdx.clear();
    _allTimeAndDataSize.clear();
    _eventIdxAndSizeDic.clear();
    _highLightGoldTimeData.clear();
    ClearEvents();
    ClearPlayback();
}

// The old scan is stopped first, as it fills the tables that Clear empties, and the new number
// makes late callbacks of the earlier load fall away.
std::uint32_t DreyG2FileLoad::BeginLoad(FailedAction onFailedAct) {
    DreyCoroutineMgr::Instance().EndCorHandler(kScanRoutine);
    mDownload = nullptr;
    Clear();
    _loadFileFailedAct = std::move(onFailedAct);
    mFailureReported = false;
    return ++mLoad;
}

void DreyG2FileLoad::StartScan(std::uint32_t load) {
    DreyG2Datas::ParseAllocHGlobal();
    // A download that failed at once has been reported already.
    if (IsCurrent(load) && !mFailureReported)
        DreyCoroutineMgr::Instance().BeginCorHandler(kScanRoutine, OnDealDataInfo(load), true);
}

void DreyG2FileLoad::OnStartDownload(const std::string& urlStr, const std::string& savePath, FailedAction onFailedAct) {
    if (urlStr.empty()) {
        PrintError("Drey OnStartDownload URL Error !");
        return;
    }
    if (savePath.empty()) PrintError("OnStartDownload Save Path Is Empty !");
    // Comes before the callbacks, which capture the number, and before the request, which may fail
    // at once.
    const auto load = BeginLoad(std::move(onFailedAct));

    const HttpDownProgressCallBack progress = [this, load](const DownloadPointer& request, float /*progress*/,
                                                           const std::string& /*path*/, const DownloadBuffer& bytes) {
        OnDownloadProgress(load, *request, bytes);
    };
    const HttpDownCompleteCallBack complete = [this, load](const DownloadPointer& /*request*/, bool isSuccess,
                                                           std::int32_t /*code*/, const std::string& /*path*/,
                                                           const DownloadBuffer& bytes) {
        OnDownloadComplete(load, isSuccess, bytes);
    };
    // A stream saved at the path earlier is read from there, and one that is downloading for an earlier load is joined.
    mDownload = DreyPlayerNetDLMgr::Instance().CreateNetDownload("", 0, true, urlStr, savePath, progress, complete,
                                                                 false, false);
    TakeArrivedBytes(load);
    StartScan(load);
}

// Does nothing once the load is finished, so that the transfer's count cannot replace the full
// length set at completion.
void DreyG2FileLoad::TakeArrivedBytes(std::uint32_t load) {
    // A joined transfer may have received much already, and tells its next progress only with its next fragment.
    if (mDownload && !mIsFileLoadFinish) OnDownloadProgress(load, *mDownload, mDownload->DownLoadBytes());
}

void DreyG2FileLoad::OnDownloadProgress(std::uint32_t load, const NetWorkDownloads& download, const Buffer& bytes) {
    if (!IsCurrent(load) || !bytes || bytes->empty()) return;
    _fileBytes = bytes;
    _fileCanUseLength = download.FileDownedFileLength();
}

void DreyG2FileLoad::OnDownloadComplete(std::uint32_t load, bool isSuccess, const Buffer& bytes) {
    if (!IsCurrent(load)) return;
    mDownload = nullptr;
    if (!isSuccess) {
        OnDealLoadFailed(load);
        return;
    }
    _fileBytes = bytes;
    mIsFileLoadFinish = true;
    // A success without bytes leaves 0 here; the scan then waits out its limit and reports the
    // failure.
    _fileCanUseLength = bytes ? static_cast<std::int32_t>(bytes->size()) : 0;
}

void DreyG2FileLoad::OnStartLoadFile(const std::string& fileName, FailedAction onFailedAct) {
    if (fileName.empty()) {
        PrintError("Drey OnloadFile FileName Error");
        if (onFailedAct) {
            onFailedAct();
        } else {
            IsEndPlay = true;
        }
        return;
    }
    const auto load = BeginLoad(std::move(onFailedAct));
    const auto loader = Zorn::Core::AssetLoader::Instance;
    const auto request = loader ? loader->LoadAsset(fileName, Zorn::Core::ResourceType::Default) : nullptr;
    const auto text = request ? std::dynamic_pointer_cast<engine::TextAsset>(request->Asset()) : nullptr;
    if (!text || text->Bytes().empty()) {
        PrintError("Drey OnloadFile File Error {0}", fileName);
        OnDealLoadFailed(load);
        return;
    }
    // The asset keeps the bytes for as long as the load holds them.
    _fileBytes = Buffer(text, &text->Bytes());
    mIsFileLoadFinish = true;
    _fileCanUseLength = static_cast<std::int32_t>(_fileBytes->size());
    StartScan(load);
}

void DreyG2FileLoad::OnEndLoadAndParse() {
    DreyCoroutineMgr::Instance().EndCorHandler(kScanRoutine);
    mDownload = nullptr;
    ++mLoad;
    Clear();
    DreyG2Datas::ParseFreeHGlobal();
}

// Reports at most once per load, through the caller's action or, without one, by IsEndPlay.
void DreyG2FileLoad::OnDealLoadFailed(std::uint32_t load) {
    if (!IsCurrent(load) || std::exchange(mFailureReported, true)) return;
    DreyCoroutineMgr::Instance().EndCorHandler(kScanRoutine);
    // Copied, since the action may begin another load, which replaces the member while the action
    // runs.
    if (const auto action = _loadFileFailedAct) {
        action();
    } else {
        IsEndPlay = true;
    }
}

// The view does not own the bytes, so the scan takes it anew after each wait, when a progress call
// may have replaced the buffer.
runtime::ByteView DreyG2FileLoad::Bytes() const {
    return _fileBytes ? runtime::ByteView(*_fileBytes) : runtime::ByteView();
}

// A range has to lie within both the buffer and the arrived length: with 100 bytes arrived, 8
// bytes at 92 pass and 8 at 93 do not.
bool DreyG2FileLoad::IsUsable(std::int64_t begin, std::int64_t size) const {
    const auto end = begin + size;
    return begin >= 0 && _fileCanUseLength > 0 && end <= static_cast<std::int64_t>(Bytes().size()) &&
           end <= _fileCanUseLength;
}

// A frame without data has nothing to wait for and counts as ready.
bool DreyG2FileLoad::CheckCanPlayerFrame(std::int64_t beginIndex, std::int64_t dataSize) const {
    if (beginIndex < 0 || dataSize <= 0) return true;
    if (Bytes().empty()) return false;
    return IsUsable(beginIndex, dataSize);
}

// Starts at the last known playable frame and takes the highest number whose bytes are here. An
// empty frame does not end the walk: with frames 4 to 7 arrived and only 6 empty, the result is 7.
void DreyG2FileLoad::CheckAllCanPlayFrame() {
    for (auto frame = mMaxCanPlayFrameTime; frame < mMaxPlayTime; ++frame) {
        const auto index = static_cast<std::size_t>(frame);
        const auto position = _allTimeAndDataIdx[index];
        const auto size = _allTimeAndDataSize[index];
        if (position >= 0 && size > 0 && IsUsable(position, size)) mMaxCanPlayFrameTime = frame;
    }
}

// Keeps the frame number as the index into both lists and mMaxPlayTime as their length.
void DreyG2FileLoad::AddFrame(std::int64_t position, std::int64_t size) {
    _allTimeAndDataIdx.push_back(static_cast<std::int32_t>(position));
    _allTimeAndDataSize.push_back(static_cast<std::int32_t>(size));
    ++mMaxPlayTime;
}

// Walks the stream record by record and notes where frames and events lie, without unpacking them.
// Only a record's head has to be there; its payload may still be coming, so a frame can be listed
// before it is playable. The load is checked again after a wait, as it may have been replaced
// meanwhile.
engine::Routine DreyG2FileLoad::OnDealDataInfo(std::uint32_t load) {
    if (Bytes().empty()) co_await engine::WaitSeconds(kWaitLoadFile);
    if (!IsCurrent(load)) co_return;
    _curSearchIndex = 0;
    mMaxPlayTime = 0;
    mMaxCanPlayFrameTime = 0;
    _simIpcHeader.Identifier = 0;
    _simIpcHeader.ThirdValue = 0;

    int waits = 0;
    bool failed = false;
    // Waits for bytes that have not come: false when the load has waited too long.
    const auto mayWaitMore = [&](bool limitless) {
        // Fifty waits of 0.2 seconds without a new record make about 10 seconds; after that only a
        // limitless wait goes on.
        if (++waits < kWaitLoadTime) return true;
        waits = 0;
        return limitless;
    };
    while (IsCurrent(load)) {
        TakeArrivedBytes(load);
        const auto bytes = Bytes();
        if (bytes.empty() || _fileCanUseLength < 1) {
            co_await engine::WaitSeconds(kWaitLoadFile);
            if (!mayWaitMore(false)) {
                failed = true;
                break;
            }
            continue;
        }
        const auto recordStart = _curSearchIndex;
        bool headerMissing = !IsUsable(recordStart, kHeaderSize);
        // A record at 0 with size 113 has its payload at 8, and the next record starts at 121.
        std::int64_t payload = recordStart + kHeaderSize;
        std::int64_t size = 0;
        if (!headerMissing) {
            const auto header = bytes.subspan(static_cast<std::size_t>(recordStart));
            // Both header fields are big-endian, unlike the batch head below: 00 00 46 44 gives
            // command 0x4644.
            _simIpcHeader.Command = static_cast<std::uint16_t>(ByteToInt(header.first<4>()) & 0xFFFF);
            size = ByteToInt(header.subspan<4, 4>());
            _simIpcHeader.SizeOfData = static_cast<std::uint32_t>(size);
            // A negative size would turn the scan back; one past what 32 bits address cannot be a stream of ours.
            if (size < 0 || payload + size > kLargestPosition) {
                failed = true;
                break;
            }
            headerMissing = _simIpcHeader.Command == HighLightDataType && !IsUsable(payload, kBatchHeadSize);
        }
        if (headerMissing) {
            // No more bytes will come, so a missing header is the plain end of the stream.
            if (mIsFileLoadFinish) break;
            co_await engine::WaitSeconds(kWaitLoadFile);
            // Once a frame is listed the scan waits without limit; before that it gives up.
            if (!mayWaitMore(mMaxPlayTime > 0 && !_allTimeAndDataIdx.empty())) {
                failed = true;
                break;
            }
            continue;
        }
        waits = 0;
        switch (_simIpcHeader.Command) {
            case EventDataType:
                // The length noted may be 0 or less for a short record; ParseEventJson drops such
                // an entry.
                _eventIdxAndSizeDic[static_cast<std::int32_t>(payload + EventTopSkipByte)] =
                    static_cast<std::int32_t>(size - EventTopSkipByte);
                break;
            case HighLightDataType: {
                const auto kind = GetLittleEndianInt16(bytes, payload + BinaryTopSkipByte);
                const auto count = GetLittleEndianInt16(bytes, payload + BinaryTopSkipByte + 2);
                const std::int64_t total = GetLittleEndianInt32(bytes, payload + 21);
                if (count == 0 || total == 0) break;
                if (payload + kBatchHeadSize + total > kLargestPosition) {
                    failed = true;
                    break;
                }
                const auto start = mMaxPlayTime;
                if (count >= 1) {
                    // Equal shares, rounded down: 1000 bytes for 3 frames give 333 each, at 0, 333
                    // and 666, and the last byte is left over.
                    const auto each = total / count;
                    for (std::int64_t k = 0; k < count && (k + 1) * each <= total; ++k) {
                        AddFrame(payload + kBatchHeadSize + k * each, each);
                    }
                }
                CheckAllCanPlayFrame();
                // The end is one past the batch's last frame: frames 300 to 399 are noted as 300
                // -> 400.
                if (kind == HighLightGoalType) _highLightGoldTimeData[start] = mMaxPlayTime;
                break;
            }
            case FrameDataType:
                AddFrame(payload + kFramePayloadSkip, size - kFramePayloadSkip);
                if (CheckCanPlayerFrame(payload + kFramePayloadSkip, size - kFramePayloadSkip)) {
                    mMaxCanPlayFrameTime = mMaxPlayTime;
                }
                break;
            default: break;
        }
        // The break inside a case leaves only the switch, so the scan itself ends here.
        if (failed) break;
        // Goes by the header's size whatever the command, so unknown records are passed over; even
        // size 0 moves on by 8 bytes.
        _curSearchIndex = payload + size;
    }
    if (!IsCurrent(load)) co_return;
    mMaxCanPlayFrameTime = mMaxPlayTime;
    // Has to be the last step, as OnDealLoadFailed stops this very routine.
    if (failed || _allTimeAndDataIdx.empty() || mMaxPlayTime < 1) OnDealLoadFailed(load);
}

// Both ends belong to the batch: for one noted as 300 -> 400, a last parsed stamp of 300 or 400
// gives 400. Outside the batches the answer is 0.
std::int32_t DreyG2FileLoad::GetNowGoalHlEndTime() const {
    if (mLastParseDealTimeStamp <= 0) return 0;
    for (const auto& [start, end] : _highLightGoldTimeData) {
        if (start <= mLastParseDealTimeStamp && mLastParseDealTimeStamp <= end) return end;
    }
    return 0;
}

// Widened to unsigned before the shift, so that a high first byte cannot overflow; it makes the
// result negative, which the scan refuses as a size.
std::int32_t DreyG2FileLoad::ByteToInt(std::span<const std::uint8_t, 4> bytes) {
    return static_cast<std::int32_t>(std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                                     std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]});
}

// A range that leaves the view gives -1 instead of a read past its end.
std::int16_t DreyG2FileLoad::GetLittleEndianInt16(runtime::ByteView bytes, std::int64_t start) {
    if (start < 0 || start + 2 > static_cast<std::int64_t>(bytes.size())) return -1;
    runtime::ByteReader reader(bytes.subspan(static_cast<std::size_t>(start), 2));
    return reader.Read<std::int16_t>();
}

std::int32_t DreyG2FileLoad::GetLittleEndianInt32(runtime::ByteView bytes, std::int64_t start) {
    if (start < 0 || start + 4 > static_cast<std::int64_t>(bytes.size())) return -1;
    runtime::ByteReader reader(bytes.subspan(static_cast<std::size_t>(start), 4));
    return reader.Read<std::int32_t>();
}

}  // namespace Game
