/*
 * Unpacks an archive entry by entry on a worker while the main thread polls for the outcome. Start
 * builds a Worker, which copies what it needs of the manifests and then walks the archive in Run.
 * It leaves the progress, the current file and at last an error in a Report behind a mutex. Update
 * takes that report each step, passes it on, and finishes the operation once the error is set,
 * even to an empty text. Canceling goes the other way, through the stop token that Advance checks.
 */
#include "content/operations/unpack_files.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "content/download/downloader.h"
#include "content/download/throttle.h"
#include "content/download/workers.h"
#include "content/utility.h"
#include "content/versions/archive_entry.h"
#include "content/versions/versions.h"

namespace zorn::asset {

/// Made on the main thread with all that it needs of the registry, which an update may change while it runs.
class UnpackFiles::Worker {
public:
    struct Report {
        float progress = 0;
        /// The file that it has turned to since the last report.
        std::optional<std::string> message;
        /// Set at the end; empty on success.
        std::optional<std::string> error;
    };

    explicit Worker(std::string archive) : mArchive(std::move(archive)), mFolder(Downloader::DownloadDataPath) {
        for (const auto& manifest : Versions::Manifests()) {
            // If several manifests name the same bundle, the first one's size and hash count,
            // because try_emplace leaves an existing entry alone.
            for (const auto& bundle : manifest->bundles())
                mBundles.try_emplace(bundle->name, bundle->size, bundle->hash);
        }
    }

    void Run(const std::stop_token& stop) {
        std::string error;
        try {
            error = runtime::FileExists(mArchive) ? Unpack(stop) : "File not found.";
        } catch (const std::exception& failure) {
            // After a stop request an exception is the expected way out, as Advance throws one, so
            // it is not logged.
            if (!stop.stop_requested()) runtime::LogException(failure);
            error = failure.what();
        }
        const std::scoped_lock lock(mMutex);
        mReport.error = std::move(error);
    }

    Report TakeReport() {
        const std::scoped_lock lock(mMutex);
        // The message is moved out, so each file is announced once; progress and error are copied
        // and stay for the next call.
        return {mReport.progress, std::exchange(mReport.message, std::nullopt), mReport.error};
    }

private:
    /// Returns how the archive contradicts the manifests, if it does.
    std::string Unpack(const std::stop_token& stop) {
        const runtime::File archive(mArchive, runtime::File::Mode::Read);
        mLength = archive.Size();
        mThrottle = Throttle();
        std::string mismatch;
        while (mPosition < mLength) {
            // Read moves mPosition past the entry's header, so it then points at the content.
            const auto entry = ArchiveEntry::Read(archive, mPosition);
            mismatch = Mismatch(entry);
            if (!mismatch.empty()) break;
            Extract(archive, entry, stop);
        }
        // Reached after a mismatch too, but not after an exception, which is how an unreadable
        // archive or a canceled run keeps its file.
        Utility::DiscardFile(mArchive);
        return mismatch;
    }

    [[nodiscard]] std::string Mismatch(const ArchiveEntry& entry) const {
        const auto known = mBundles.find(entry.bundle);
        if (known == mBundles.end()) return "";
        const auto& [size, hash] = known->second;
        if (size != entry.size) return "getBundle.size != size";
        return hash != entry.hash ? "getBundle.crc != crc" : "";
    }

    void Extract(const runtime::File& archive, const ArchiveEntry& entry, const std::stop_token& stop) {
        Announce(entry.file);
        // Content of 10000 bytes at position 100 ends at 10100 and is copied in blocks of 4096,
        // 4096 and 1808 bytes.
        const auto end = mPosition + static_cast<std::uint64_t>(entry.size);
        const auto path = mFolder / entry.file;
        // The length is compared first because hashing reads the whole file. Skipping still has to
        // move to `end`, where the next entry's header begins.
        if (Utility::FileLength(path) == entry.size && Utility::HasHash(path, entry.hash)) return Advance(end, stop);

        runtime::FileReplacement destination(path);
        while (mPosition < end) {
            const auto block = std::span(mBuffer).first(std::min<std::uint64_t>(mBuffer.size(), end - mPosition));
            if (archive.ReadAt(mPosition, block) != block.size()) throw runtime::IoError("The archive has shrunk.");
            destination.Write(block);
            mThrottle.Pace(std::ssize(block), [] { return MaxBandwidth.load(); }, stop);
            Advance(mPosition + block.size(), stop);
        }
        destination.Commit();
        Advance(end, stop);
    }

    void Announce(const std::string& file) {
        const std::scoped_lock lock(mMutex);
        mReport.message = file;
    }

    void Advance(std::uint64_t position, const std::stop_token& stop) {
        if (stop.stop_requested()) throw runtime::CanceledError();
        mPosition = position;
        const std::scoped_lock lock(mMutex);
        // mLength is not zero here, since an empty archive never enters the loop in Unpack.
        mReport.progress = static_cast<float>(mPosition) / static_cast<float>(mLength);
    }

    const std::filesystem::path mArchive;
    const std::filesystem::path mFolder;
    /// Size and hash by name.
    std::unordered_map<std::string, std::pair<std::int64_t, std::string>> mBundles;

    std::uint64_t mLength = 0;
    std::uint64_t mPosition = 0;
    std::array<std::uint8_t, 4096> mBuffer{};
    Throttle mThrottle;

    // Guards mReport alone. Once Run has begun, the other members are used only by the worker.
    std::mutex mMutex;
    Report mReport;
};

void UnpackFiles::Start() {
    Operation::Start();
    // A stop request cannot be withdrawn, so a new run needs a fresh source; the old one stops a
    // run that may still be going.
    std::exchange(mStop, {}).request_stop();
    mWorker = std::make_shared<Worker>(name);
    // The bound shared_ptr keeps the Worker alive for its thread, even if the operation is
    // restarted or destroyed meanwhile.
    Workers::Start(name, mStop, std::bind_front(&Worker::Run, mWorker));
}

void UnpackFiles::Update() {
    const auto report = mWorker->TakeReport();
    SetProgress(report.progress);
    if (report.message) updated(*report.message, report.progress);
    // No error yet means still running. The second test is for a listener of `updated` that has
    // just canceled the operation.
    if (!report.error || isDone()) return;
    Finish(*report.error);
    // Finish sets the progress to 1; this puts back how far the worker really got.
    SetProgress(report.progress);
}

}  // namespace zorn::asset
