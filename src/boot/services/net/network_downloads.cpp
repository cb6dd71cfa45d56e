#include "boot/services/net/network_downloads.h"

#include <filesystem>
#include <limits>

#include "core/utility/log.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/main_thread.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;
using Zorn::Core::Utility::Log::PrintWarning;

constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());

void LogError(std::string text) { PrintError(runtime::Value(std::move(text))); }

std::chrono::milliseconds Milliseconds(std::chrono::duration<double> time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time);
}

}  // namespace

DownloadPointer NetWorkDownloads::Create(std::string baseUrl, std::int32_t id, bool isBackBytes) {
    return std::make_shared<NetWorkDownloads>(Passkey(), std::move(baseUrl), id, isBackBytes);
}

NetWorkDownloads::NetWorkDownloads(Passkey /*key*/, std::string baseUrl, std::int32_t id, bool isBackBytes)
    : _baseUrl(std::move(baseUrl)), _isBackBytes(isBackBytes), mDlId(id) {}

NetWorkDownloads::~NetWorkDownloads() {
    if (mHttpRequest) mHttpRequest->Abort();
}

void NetWorkDownloads::SetDownloadData(std::string fileUrl, std::string savePath, HttpDownProgressCallBack progress,
                                       HttpDownCompleteCallBack complete, bool forceDown, bool useBaseUrl) {
    _extUrl = std::move(fileUrl);
    mDownSavePath = std::move(savePath);
    _downProgressCallBack = std::move(progress);
    _downCompleteCallBack = std::move(complete);
    _forceDownload = forceDown;
    _useBaseUrl = useBaseUrl;
}

bool NetWorkDownloads::IsSameUrlAndSave(std::string_view baseUrl, std::string_view fileUrl,
                                        std::string_view savePath) const {
    return baseUrl == _baseUrl && fileUrl == _extUrl && savePath == mDownSavePath;
}

void NetWorkDownloads::SetSameDlCallBack(HttpDownProgressCallBack progress, HttpDownCompleteCallBack complete,
                                         const DownloadPointer& download) {
    if (!download) {
        PrintWarning("SetSameDlCallBack Download Null!");
        return;
    }
    {
        const std::scoped_lock lock(mProgressListLock);
        _otherSameProCallBack.push_back(std::move(progress));
    }
    {
        const std::scoped_lock lock(mCompleteListLock);
        _otherSameComCallBack.push_back(std::move(complete));
    }
    {
        const std::scoped_lock lock(mDownloadListLock);
        _otherSameDownload.push_back(download);
    }
    if (download.get() != this) download->mJoined = weak_from_this();
}

std::int32_t NetWorkDownloads::FileDownedFileLength() const {
    if (const auto host = Host()) return host->FileDownedFileLength();
    const std::scoped_lock lock(mBufferLock);
    return mStored;
}

DownloadBuffer NetWorkDownloads::DownLoadBytes() const {
    if (const auto host = Host()) return host->DownLoadBytes();
    const std::scoped_lock lock(mBufferLock);
    return _downloadBytes;
}

DownloadPointer NetWorkDownloads::Host() const {
    if (mNowState != ENetState::None) return nullptr;
    return std::const_pointer_cast<NetWorkDownloads>(mJoined.lock());
}

void NetWorkDownloads::OnStartDownFile() {
    ++mRun;
    mJoined.reset();
    {
        const std::scoped_lock lock(mBufferLock);
        _downFileAllCount = -1;
        mStored = 0;
        _downProgressValue = 0;
        mStoreFailed = false;
        // A new buffer: whoever holds the last one keeps what it got.
        _downloadBytes = std::make_shared<runtime::Bytes>();
    }
    mDownSendUrl = FileUrl();
    if (mDownSendUrl.empty()) {
        LogError(runtime::Format("NetWorkDownloads _downSendUrl Url Is Empty |{0}| !", mDownSendUrl));
        Fail(kEmptyUrl);
        return;
    }
    if (mDownSavePath.empty() || _forceDownload) {
        std::error_code ignored;
        if (!mDownSavePath.empty() && runtime::FileExists(mDownSavePath))
            std::filesystem::remove(mDownSavePath, ignored);
    } else if (runtime::FileExists(mDownSavePath)) {
        if (ServeExistingFile()) return;
    }
    SendFileRequest();
}

bool NetWorkDownloads::ServeExistingFile() {
    try {
        if (_isBackBytes) {
            const runtime::File file(mDownSavePath, runtime::File::Mode::Read);
            const auto size = file.Size();
            if (size > kLargest) throw runtime::IoError("The file is too long: " + mDownSavePath);
            const std::scoped_lock lock(mBufferLock);
            _downloadBytes->resize(size);
            if (file.ReadAt(0, *_downloadBytes) != size) throw runtime::IoError("The file shrank: " + mDownSavePath);
            _downFileAllCount = mStored = static_cast<std::int32_t>(size);
        }
    } catch (const std::exception& error) {
        LogError("ReadFile Error :" + runtime::Describe(error) + ", " + mDownSavePath);
        Fail(kFailed);
        return true;
    }
    mNowState = ENetState::Finish;
    mIsLoadFailed = false;
    DealComCallBack(true, kExistingFile, DownLoadBytes());
    return true;
}

void NetWorkDownloads::SendFileRequest() {
    mIsAbort = false;
    mIsLoadFailed = false;
    mNowState = ENetState::Progress;
    try {
        auto request = engine::HttpRequest::Get(mDownSendUrl);
        request->options.connectTimeout = Milliseconds(_requestTimeOut);
        request->options.stallTimeout = Milliseconds(_requestTimeOut);
        request->fragmentSize = kFragmentSize;
        // The body is held in memory with a 32-bit length; the transfer ends at whichever limit is lower.
        request->options.bodyLimit = kLargest;
        const std::weak_ptr<NetWorkDownloads> self = weak_from_this();
        request->onFragment = [self](const engine::ResponseHead& head, runtime::ByteView fragment) {
            if (const auto download = self.lock()) download->DownedStreamingData(head, fragment);
        };
        request->onFinished = [self](const engine::TransferResult& result) {
            const auto download = self.lock();
            if (!download) return;
            const auto outcome = download->DownloadFinishMethod(result);
            download->DealComCallBack(outcome.isSuccess, outcome.code, outcome.bytes);
        };
        if (mHttpRequest) mHttpRequest->Abort();
        mHttpRequest = std::move(request);
        mHttpRequest->Send();
    } catch (const std::exception& error) {
        LogError("DownFile Send Exception :" + runtime::Describe(error));
        Fail(kFailed);
    }
}

void NetWorkDownloads::DownedStreamingData(const engine::ResponseHead& head, runtime::ByteView fragment) {
    try {
        if (_downFileAllCount == -1 && head.contentLength && *head.contentLength <= kLargest) {
            const std::scoped_lock lock(mBufferLock);
            _downFileAllCount = static_cast<std::int32_t>(*head.contentLength);
            // Room for the stated length, filled only as bytes come: a server that states more than it sends costs
            // address space, not memory, and the buffer never holds bytes that did not arrive.
            _downloadBytes->reserve(static_cast<std::size_t>(_downFileAllCount));
        }
        if (!fragment.empty()) SaveFile(fragment);
    } catch (const std::exception& error) {
        // The transfer goes on, but a body with a hole in it must not pass for the file.
        mStoreFailed = true;
        LogError("DownedStreamingData Error :" + runtime::Describe(error));
    }
    _downProgressValue =
        _downFileAllCount > 0 ? static_cast<float>(mStored) / static_cast<float>(_downFileAllCount) : 0;
    try {
        DealProCallBack(_downProgressValue, DownLoadBytes());
    } catch (const std::exception& error) {
        LogError("DownedStreamingData Error :" + runtime::Describe(error));
    }
}

void NetWorkDownloads::SaveFile(runtime::ByteView bytes) {
    const std::scoped_lock lock(mBufferLock);
    auto& buffer = *_downloadBytes;
    if (_downFileAllCount < 0) {
        // No length was stated: the buffer grows with what arrives, as far as a 32-bit length goes.
        if (mStored + bytes.size() > kLargest) throw runtime::IoError("The body does not fit in memory.");
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        mStored = static_cast<std::int32_t>(buffer.size());
        return;
    }
    const auto room = static_cast<std::size_t>(_downFileAllCount - mStored);
    const auto count = std::min(bytes.size(), room);
    if (count < bytes.size()) {
        PrintWarning("Save File Out SaveCount :{0}, ByteCount :{1}, AllCount :{2}, SavePath :{3}", mStored,
                     bytes.size(), _downFileAllCount, mDownSavePath);
    }
    buffer.insert(buffer.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    mStored = static_cast<std::int32_t>(buffer.size());
}

NetWorkDownloads::Outcome NetWorkDownloads::DownloadFinishMethod(const engine::TransferResult& result) {
    mNowState = ENetState::Finish;
    mIsLoadFailed = true;
    try {
        if (result.IsSuccess()) {
            if (mStoreFailed || (_downFileAllCount >= 0 && mStored < _downFileAllCount)) {
                LogError(runtime::Format("DownFile Short Body :{0} of {1}, D :{2}, S :{3}, ID :{4}", mStored,
                                         _downFileAllCount, mDownSendUrl, mDownSavePath, mDlId));
                return {};
            }
            WriteSaveFile();
            mIsLoadFailed = false;
            return {.isSuccess = true, .code = result.head->status, .bytes = DownLoadBytes()};
        }
        if (result.end == engine::TransferEnd::Finished && result.head) {
            LogError(runtime::Format(
                "DownFile Request Finished Without Success response  StatusCode :{0}, Message :{1}, Url :{2}, D :{3}, "
                "S :{4}, ID :{5}",
                result.head->status, result.head->message, mHttpRequest ? mHttpRequest->options.url : std::string(),
                mDownSendUrl, mDownSavePath, mDlId));
            return {.code = result.head->status};
        }
        // The reason goes along: "Error" alone does not tell a cut connection from a body beyond the limit.
        LogError(runtime::Format("DownFile Failed Request State :{0}, D :{1}, S :{2}, ID :{3}, E :{4}",
                                 engine::Name(result.end), mDownSendUrl, mDownSavePath, mDlId, result.error));
        return {};
    } catch (const std::exception& error) {
        LogError(runtime::Format("DownRequestGetData Error :{0}, ID :{1}", runtime::Describe(error), mDlId));
        mIsLoadFailed = true;
        return {};
    }
}

void NetWorkDownloads::WriteSaveFile() const {
    if (mDownSavePath.empty()) return;
    try {
        // Whole or not at all: another transfer of the same path may have written it meanwhile.
        const std::scoped_lock lock(mBufferLock);
        runtime::ReplaceFile(mDownSavePath, *_downloadBytes);
    } catch (const std::exception& error) {
        LogError("SaveFile Error :" + runtime::Describe(error) + ", " + mDownSavePath);
        throw;
    }
}

void NetWorkDownloads::Fail(std::int32_t code) {
    mNowState = ENetState::Finish;
    mIsLoadFailed = true;
    DealComCallBack(false, code, nullptr);
}

bool NetWorkDownloads::Abort(bool checkMerged) {
    const std::scoped_lock lock(mDownloadListLock);
    if (checkMerged) {
        for (const auto& download : _otherSameDownload) {
            if (download && !download->IsAbort()) return false;
        }
    }
    if (mHttpRequest && mHttpRequest->IsInFlight()) {
        mHttpRequest->Abort();
        ReportAbortedEnd();
    }
    {
        const std::scoped_lock bufferLock(mBufferLock);
        _downloadBytes = nullptr;
    }
    mNowState = ENetState::Abort;
    mIsAbort = true;
    return true;
}

void NetWorkDownloads::ReportAbortedEnd() {
    // The client says no more of an aborted exchange. Its end goes through the finish step as any failed end does, a
    // frame later, so that the queues see the transfer finish and give its place to another. A run started meanwhile
    // makes the report stale.
    const std::weak_ptr<NetWorkDownloads> self = weak_from_this();
    runtime::PostToMainThread([self, request = mHttpRequest, run = mRun] {
        const auto download = self.lock();
        if (!download || download->mRun != run || download->mHttpRequest != request) return;
        if (const auto finished = request->onFinished; finished && request->Result()) finished(*request->Result());
    });
}

NetWorkDownloads& NetWorkDownloads::SetTimeOut(double seconds) {
    if (seconds > 0) _requestTimeOut = std::chrono::duration<double>(seconds);
    return *this;
}

NetWorkDownloads& NetWorkDownloads::Send(HTTPMethods method, std::string path, const engine::FormFields& parameters,
                                         HttpRequestCallBack callback) {
    ++mRun;
    _requestCallBack = std::move(callback);
    std::shared_ptr<engine::HttpRequest> request;
    if (method == HTTPMethods::Post) {
        request = engine::HttpRequest::PostForm(_baseUrl + path, parameters);
    } else if (method == HTTPMethods::Get) {
        request = engine::HttpRequest::Get(_baseUrl + path + "?" + engine::EncodeForm(parameters));
    } else {
        LogError("Create HTTPRequest Failed !!!");
        if (const auto call = _requestCallBack) call(shared_from_this(), false, "Create HTTPRequest Failed !");
        return *this;
    }
    _extUrl = std::move(path);
    mDownSendUrl = request->options.url;
    request->options.connectTimeout = Milliseconds(_requestTimeOut);
    request->options.stallTimeout = Milliseconds(_requestTimeOut);
    const std::weak_ptr<NetWorkDownloads> self = weak_from_this();
    request->onFinished = [self](const engine::TransferResult& result) {
        if (const auto download = self.lock()) download->OnRequestFinished(result);
    };
    if (mHttpRequest) mHttpRequest->Abort();
    mHttpRequest = std::move(request);
    mHttpRequest->Send();
    return *this;
}

void NetWorkDownloads::OnRequestFinished(const engine::TransferResult& result) {
    const auto callback = _requestCallBack;
    if (!callback) return;
    const auto self = shared_from_this();
    switch (result.end) {
        case engine::TransferEnd::ConnectionTimedOut:
        case engine::TransferEnd::TimedOut: callback(self, false, "Request TimeOut"); break;
        case engine::TransferEnd::Error:
            callback(self, false, result.error.empty() ? "Request Error" : result.error);
            break;
        case engine::TransferEnd::Finished: callback(self, result.IsSuccess(), result.Text()); break;
        default: callback(self, false, std::string(engine::Name(result.end))); break;
    }
}

void NetWorkDownloads::DealProCallBack(float progress, const DownloadBuffer& bytes) {
    const auto self = shared_from_this();
    if (const auto own = _downProgressCallBack) own(self, progress, mDownSavePath, bytes);
    DealMerged(mProgressListLock, _otherSameProCallBack,
               [&](const HttpDownProgressCallBack& callback, const DownloadPointer& download) {
                   callback(download, progress, mDownSavePath, bytes);
               });
}

void NetWorkDownloads::DealComCallBack(bool isSuccess, std::int32_t code, const DownloadBuffer& bytes) {
    const auto self = shared_from_this();
    if (const auto own = _downCompleteCallBack) own(self, isSuccess, code, mDownSavePath, bytes);
    DealMerged(mCompleteListLock, _otherSameComCallBack,
               [&](const HttpDownCompleteCallBack& callback, const DownloadPointer& download) {
                   callback(download, isSuccess, code, mDownSavePath, bytes);
               });
}

template <class Callback, class Call>
void NetWorkDownloads::DealMerged(std::recursive_mutex& listLock, const std::vector<Callback>& callbacks,
                                  const Call& call) {
    // The lists are read under their locks, one entry at a time, but no lock is held while a callback runs: another
    // thread that merges a request meanwhile waits for no callback, and one merged meanwhile is told too.
    for (std::size_t i = 0;; ++i) {
        Callback callback;
        DownloadPointer download;
        {
            const std::scoped_lock lists(listLock, mDownloadListLock);
            if (i >= _otherSameDownload.size()) return;
            if (i < callbacks.size()) callback = callbacks[i];
            download = _otherSameDownload[i];
        }
        if (callback) call(callback, download);
    }
}

}  // namespace Game
