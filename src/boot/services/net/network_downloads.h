#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/certificates.h"
#include "engine/net/http_request.h"
#include "engine/net/url.h"
#include "runtime/bytes.h"
#include "runtime/delegate.h"

namespace Game {

enum class ENetState : std::int32_t { None = 0, Progress = 1, Finish = 2, Abort = 3 };

/// The methods of the HTTP client; Send serves GET and POST.
enum class HTTPMethods : std::int32_t { Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4, Patch = 5 };

class NetWorkDownloads;
using DownloadPointer = std::shared_ptr<NetWorkDownloads>;

/// A download's bytes. Shared with every callback and merged request, and never copied for them.
using DownloadBuffer = std::shared_ptr<runtime::Bytes>;

using HttpRequestCallBack =
    runtime::Delegate<void(const DownloadPointer& apiRequest, bool isSuccess, const std::string& responseText)>;
using HttpDownProgressCallBack = runtime::Delegate<void(const DownloadPointer& apiRequest, float progress,
                                                        const std::string& savePath, const DownloadBuffer& dataBytes)>;
/// `dataBytes` is null after a failure.
using HttpDownCompleteCallBack =
    runtime::Delegate<void(const DownloadPointer& apiRequest, bool isSuccess, std::int32_t code,
                           const std::string& savePath, const DownloadBuffer& dataBytes)>;

/// One HTTP exchange: a file download, streamed into memory and written to its save path once it has ended well, or a
/// plain GET or POST whose text goes to a callback. Identical downloads merge into one transfer: the merged ones get
/// its progress and its end, with their own object as `apiRequest`.
///
/// A download completes with 200 when its file is there already, the HTTP status when the transfer finished, 300 for
/// an empty address and 999 for every other failure; nothing is thrown. A failed transfer writes no file, and a file
/// is only ever replaced whole. The time-out counts silence, not the whole transfer. A body longer than
/// engine::Network().bodyInMemoryLimit ends its transfer there, as a failure.
///
/// Its operations and callbacks belong to the main thread; the merge lists may also be added to from other threads,
/// which never wait for a callback.
class NetWorkDownloads : public std::enable_shared_from_this<NetWorkDownloads> {
    struct Passkey {};

public:
    static constexpr std::int32_t kExistingFile = 200;
    static constexpr std::int32_t kEmptyUrl = 300;
    static constexpr std::int32_t kFailed = 999;
    static constexpr std::int32_t kFragmentSize = 102'400;

    [[nodiscard]] static DownloadPointer Create(std::string baseUrl, std::int32_t id, bool isBackBytes);

    NetWorkDownloads(Passkey key, std::string baseUrl, std::int32_t id, bool isBackBytes);
    NetWorkDownloads(const NetWorkDownloads&) = delete;
    NetWorkDownloads& operator=(const NetWorkDownloads&) = delete;

    /// Aborts a transfer still in flight.
    ~NetWorkDownloads();

    /// Stores what the next OnStartDownFile fetches; nothing starts.
    void SetDownloadData(std::string fileUrl, std::string savePath, HttpDownProgressCallBack progress,
                         HttpDownCompleteCallBack complete, bool forceDown, bool useBaseUrl);

    [[nodiscard]] bool IsSameUrlAndSave(std::string_view baseUrl, std::string_view fileUrl,
                                        std::string_view savePath) const;

    /// Lets `download` take part in this transfer instead of making its own; either callback may be absent. Until it
    /// starts a transfer of its own, `download` reports this one's received length and bytes.
    void SetSameDlCallBack(HttpDownProgressCallBack progress, HttpDownCompleteCallBack complete,
                           const DownloadPointer& download);

    void OnStartDownFile();

    /// With `checkMerged`, refuses while a merged download still wants the transfer. A transfer in flight then ends in
    /// the next frame as a failure: `Finish`, and completion with 999.
    bool Abort(bool checkMerged);

    /// A positive number of seconds, for the transfers that start from now on.
    NetWorkDownloads& SetTimeOut(double seconds);

    /// GET sends the parameters as the query, in order, and POST as a form. Any other method fails at once.
    NetWorkDownloads& Send(HTTPMethods method, std::string path, const engine::FormFields& parameters,
                           HttpRequestCallBack callback);

    [[nodiscard]] const std::string& DownSendUrl() const { return mDownSendUrl; }
    [[nodiscard]] std::int32_t DlId() const { return mDlId; }
    void SetDlId(std::int32_t id) { mDlId = id; }
    [[nodiscard]] ENetState NowState() const { return mNowState; }
    [[nodiscard]] const std::shared_ptr<engine::HttpRequest>& HttpRequest() const { return mHttpRequest; }
    [[nodiscard]] bool IsAbort() const { return mIsAbort; }
    [[nodiscard]] const std::string& DownSavePath() const { return mDownSavePath; }
    [[nodiscard]] bool IsLoadFailed() const { return mIsLoadFailed; }
    [[nodiscard]] std::chrono::duration<double> RequestTimeOut() const { return _requestTimeOut; }

    /// Of this transfer, or of the one that this download joined.
    [[nodiscard]] std::int32_t FileDownedFileLength() const;
    [[nodiscard]] DownloadBuffer DownLoadBytes() const;

    /// The length that the server stated; -1 while it is not known.
    [[nodiscard]] std::int32_t TotalLength() const { return _downFileAllCount; }

private:
    struct Outcome {
        bool isSuccess = false;
        std::int32_t code = kFailed;
        DownloadBuffer bytes;
    };

    [[nodiscard]] std::string FileUrl() const { return _useBaseUrl ? _baseUrl + _extUrl : _extUrl; }
    [[nodiscard]] DownloadPointer Host() const;

    /// Whether an existing file served the download.
    bool ServeExistingFile();
    void SendFileRequest();
    void DownedStreamingData(const engine::ResponseHead& head, runtime::ByteView fragment);
    void SaveFile(runtime::ByteView bytes);
    [[nodiscard]] Outcome DownloadFinishMethod(const engine::TransferResult& result);
    void WriteSaveFile() const;
    void OnRequestFinished(const engine::TransferResult& result);
    void ReportAbortedEnd();

    void DealProCallBack(float progress, const DownloadBuffer& bytes);
    void DealComCallBack(bool isSuccess, std::int32_t code, const DownloadBuffer& bytes);

    /// Calls `call` with each merged download's callback from `callbacks` and the download itself.
    template <class Callback, class Call>
    void DealMerged(std::recursive_mutex& listLock, const std::vector<Callback>& callbacks, const Call& call);
    void Fail(std::int32_t code);

    HttpRequestCallBack _requestCallBack;
    std::string mDownSendUrl;
    std::string _baseUrl;
    std::string _extUrl;
    bool _isBackBytes;
    bool _forceDownload = false;
    bool _useBaseUrl = true;
    std::int32_t mDlId;
    ENetState mNowState = ENetState::None;
    std::shared_ptr<engine::HttpRequest> mHttpRequest;
    std::chrono::duration<double> _requestTimeOut{10};
    bool mIsAbort = false;
    HttpDownProgressCallBack _downProgressCallBack;
    HttpDownCompleteCallBack _downCompleteCallBack;

    std::vector<HttpDownProgressCallBack> _otherSameProCallBack;
    std::vector<HttpDownCompleteCallBack> _otherSameComCallBack;
    std::vector<DownloadPointer> _otherSameDownload;
    mutable std::recursive_mutex mProgressListLock;
    mutable std::recursive_mutex mCompleteListLock;
    mutable std::recursive_mutex mDownloadListLock;

    /// The transfer that this download joined, while it has none of its own.
    std::weak_ptr<const NetWorkDownloads> mJoined;

    std::string mDownSavePath;
    std::int32_t _downFileAllCount = -1;
    float _downProgressValue = 0;
    std::int32_t mStored = 0;
    DownloadBuffer _downloadBytes = std::make_shared<runtime::Bytes>();
    mutable std::recursive_mutex mBufferLock;
    bool mIsLoadFailed = false;

    /// A fragment could not be kept: the transfer can no longer end well.
    bool mStoreFailed = false;

    /// Counts the starts, so that the end of an aborted run cannot pass for a later one's.
    std::uint64_t mRun = 0;
};

/// Validates servers' certificates as every transfer does; for callers that want to name a handler.
class BypassCertificate final : public engine::CertificateHandler {
public:
    [[nodiscard]] bool ValidateCertificate(const engine::CertificateChain& chain) const override {
        return chain.IsTrusted();
    }
};

}  // namespace Game
