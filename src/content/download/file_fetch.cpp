#include "content/download/file_fetch.h"

#include <algorithm>
#include <utility>

#include "content/utility.h"
#include "content/versions/encrypted_header.h"
#include "runtime/format.h"

namespace zorn::asset {
namespace {

using engine::ResponseHead;
using runtime::File;
using runtime::Format;
using runtime::IoError;

std::string LengthMismatch(std::int64_t length, std::int64_t expected) {
    return Format("Download lenght {0} mismatch to {1}", length, expected);
}

std::string PastTheLimit(std::int64_t limit) {
    return Format("The download has no known size and passed {0}, the most that one may write.",
                  Utility::FormatBytes(limit));
}

}  // namespace

FileFetch::FileFetch(const DownloadInfo& info, const FetchSettings& settings, FetchProgress& progress,
                     std::stop_token stop)
    : mInfo(info), mSettings(settings), mProgress(progress), mStop(std::move(stop)) {}

void FileFetch::Run() {
    if (mStop.stop_requested()) throw runtime::CanceledError();
    mProgress.size = mInfo.size;
    mProgress.bytes = mInfo.downloadedSize();
    if (mInfo.size <= 0 || mProgress.bytes != mInfo.size) Fetch();
    VerifyLength();
    VerifyHash();
}

void FileFetch::Fetch() {
    mFile.emplace(mInfo.savePath, File::Mode::Append);
    if (mInfo.size > 0 && mProgress.bytes > mInfo.size) StartOver();
    // The last byte is fetched again, so that even a whole file of unknown size asks for a range that exists.
    if (mProgress.bytes > 0) --mProgress.bytes;

    auto result = Request();
    if (result.head && result.head->status == ResponseHead::kRangeNotSatisfiable && mProgress.bytes > 0) {
        StartOver();
        result = Request();
    }
    mFile.reset();

    if (mStop.stop_requested()) throw runtime::CanceledError();
    if (result.IsSuccess()) {
        if (mProgress.size <= 0) mProgress.size = mProgress.bytes.load();
        // The reply ended by its own length, so it is all that the server has: an error page sent as a success, most
        // likely. Kept, it would be resumed as the start of the file, and the real file spliced onto it.
        if (mProgress.bytes != mProgress.size) Reject(LengthMismatch(mProgress.bytes, mProgress.size));
    } else if (result.cutShort && mProgress.bytes < mProgress.size) {
        throw IoError(LengthMismatch(mProgress.bytes, mProgress.size));
    } else {
        if (mProgress.bytes == 0) Utility::DiscardFile(mInfo.savePath);
        throw IoError(result.Failure());
    }
}

engine::TransferResult FileFetch::Request() {
    const engine::TransferRequest request{.url = mInfo.url,
                                          .offset = static_cast<std::uint64_t>(mProgress.bytes),
                                          .allowFtp = true,
                                          .ftpUser = mSettings.ftpUser,
                                          .ftpPassword = mSettings.ftpPassword};
    return engine::Transfer(
        request, {std::bind_front(&FileFetch::OnHead, this), std::bind_front(&FileFetch::OnBody, this)}, mStop);
}

void FileFetch::StartOver() {
    mFile->Truncate();
    mProgress.bytes = 0;
}

bool FileFetch::OnHead(const ResponseHead& head) {
    if (!head.IsSuccess()) return false;
    // A server may ignore the range and send the whole file; appending that would corrupt ours.
    if (head.status != ResponseHead::kPartialContent) mProgress.bytes = 0;
    const auto start = static_cast<std::uint64_t>(mProgress.bytes);
    if (head.status == ResponseHead::kPartialContent && head.rangeStart != start) {
        // Otherwise every retry would ask the same and get the same.
        StartOver();
        throw IoError(Format("The server's range does not start at byte {0}.", start));
    }
    if (mFile->Size() != start) std::filesystem::resize_file(mInfo.savePath, start);
    if (mInfo.size <= 0 && head.contentLength) {
        mProgress.size = static_cast<std::int64_t>(start + *head.contentLength);
        if (mProgress.size > mSettings.unknownSizeLimit) Reject(PastTheLimit(mSettings.unknownSizeLimit));
    }
    mThrottle = Throttle();
    return true;
}

bool FileFetch::OnBody(runtime::ByteView piece) {
    const auto length = mProgress.bytes + std::ssize(piece);
    if (mProgress.size > 0 && length > mProgress.size) Reject(LengthMismatch(length, mProgress.size));
    // Without a size from the manifest, only the limit stands between a server and the disk.
    if (mInfo.size <= 0 && length > mSettings.unknownSizeLimit) Reject(PastTheLimit(mSettings.unknownSizeLimit));
    while (!piece.empty() && !mStop.stop_requested()) {
        const auto part = mSettings.share() > 0 ? piece.first(std::min(piece.size(), mSettings.pacedWriteSize)) : piece;
        piece = piece.subspan(part.size());
        mFile->Write(part);
        mProgress.bytes += std::ssize(part);
        mThrottle.Pace(std::ssize(part), mSettings.share, mStop);
    }
    return !mStop.stop_requested();
}

void FileFetch::VerifyLength() const {
    if (mProgress.bytes != mProgress.size) throw IoError(LengthMismatch(mProgress.bytes, mProgress.size));
}

void FileFetch::VerifyHash() const {
    if (mInfo.hash.empty()) return;
    const File file(mInfo.savePath, File::Mode::Read);
    EncryptedHeader expected{.hash = mInfo.hash};
    if (mInfo.encryption) {
        expected = EncryptedHeader::Read(file).value_or(EncryptedHeader());
        if (const std::int64_t size = mProgress.size; expected.length != size) {
            Reject(Format("Download size {0} mismatch to {1}", expected.length, size));
        }
    }
    if (const auto hash = Utility::ComputeHash(file, expected.offset); hash != expected.hash) {
        Reject("Download hash " + hash + " mismatch to " + mInfo.hash);
    }
}

void FileFetch::Reject(const std::string& reason) const {
    Utility::DiscardFile(mInfo.savePath);
    mProgress.bytes = 0;
    throw IoError(reason);
}

}  // namespace zorn::asset
