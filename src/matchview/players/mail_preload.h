#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boot/services/net/network_downloads.h"
#include "core/base/singleton.h"
#include "matchview/players/player_module_config.h"

namespace Game {

/// Fetches in the background what the viewer will need for one mail's match: the match file and the model directories
/// of its players, into the local store, so that opening the match later finds them on disk. Progress counts units:
/// one per directory and one for a match file that has to be downloaded.
///
/// A failed file marks the job failed and keeps it below 1; a stopped or failed job starts again, from the files on
/// disk, when its mail is added again, and what an earlier run still delivers is ignored. Main thread only.
class DreyPlayerPreLoad : public std::enable_shared_from_this<DreyPlayerPreLoad> {
public:
    DreyPlayerPreLoad(std::int64_t mailId, bool isHighLight, std::string fileName,
                      std::vector<DreyPlayerModuleExConfig> playerConf);

    /// Begins a run: every directory, then the match file.
    void OnStartLoad();

    /// Withdraws the run's transfers; a job with none is left as it is.
    void StopPreLoad();

    [[nodiscard]] std::int64_t MailId() const { return mMailId; }
    [[nodiscard]] bool IsHighLight() const { return mIsHighLight; }
    [[nodiscard]] bool IsStopLoad() const { return mIsStopLoad; }
    [[nodiscard]] bool IsLoadFailed() const { return mIsLoadFailed; }
    [[nodiscard]] std::int32_t LoadFileCount() const { return _loadFileCount; }

    /// Finished units over all of them, at least 0.1 for a match that is no highlight; 1 for a job with nothing to do.
    [[nodiscard]] float LoadProValue() const;
    [[nodiscard]] bool IsLoadFinish() const { return LoadProValue() >= 1; }

    /// The directories that the records name, each once, in the order of the records.
    static void DirectoriesOf(const std::vector<DreyPlayerModuleExConfig>& players, std::vector<std::string>& models,
                              std::vector<std::string>& textures);

private:
    /// What a completion of one run may touch.
    struct Run {
        std::weak_ptr<DreyPlayerPreLoad> job;
        std::uint32_t number;
        [[nodiscard]] std::shared_ptr<DreyPlayerPreLoad> Live() const;
    };

    void LoadDirectory(const std::string& directory, bool isModel);
    void OnModelListing(const std::string& directory, const DownloadBuffer& bytes);
    void OnTextureListing(const std::string& directory, const DownloadBuffer& bytes);
    void OnStringTable(const std::string& directory, const std::string& tableName, const DownloadBuffer& bytes);
    void LoadMatchFile();

    /// Requests a file of the run; `onSuccess` gets its bytes when they were kept.
    void Request(const std::string& url, const std::string& savePath, bool keepBytes,
                 std::function<void(const DownloadBuffer&)> onSuccess);
    /// Fetches files that together count as one unit.
    void RequestAll(const std::string& directory, const std::vector<std::string>& files);
    void CountFinished();
    void Fail() { mIsLoadFailed = true; }

    std::int64_t mMailId;
    bool mIsHighLight;
    std::string _loadFileName;
    std::vector<DreyPlayerModuleExConfig> _loadPlayerConf;
    std::vector<std::string> _loadModelData;
    std::vector<std::string> _loadResData;
    std::int32_t _loadFileCount = 0;
    std::int32_t _loadFinishFileCount = 0;
    std::uint32_t _downLoadId = 0;
    std::vector<DownloadPointer> _loadNetDownload;
    bool mIsStopLoad = false;
    bool mIsLoadFailed = false;
    std::uint32_t mRun = 0;
};

/// The mail pre-loads, one per mail and kind, for the gameplay module. Main thread only.
class DreyPlayerPreLoadMgr : public Zorn::Core::TSingleton<DreyPlayerPreLoadMgr> {
public:
    static inline std::string ModelBaseSavePath;
    static inline std::string MatchBaseUrl;
    static inline std::string MatchBaseSavePath;
    /// A match file whose name holds this text comes with the content and is never downloaded; empty matches nothing.
    static inline std::string LocalFileKey;
    static constexpr float FULL_MIN_PRO = 0.1F;

    /// Starts a mail's pre-load, or starts it again when it stopped or failed. Nothing for a mail id below 1.
    void AddPreLoadInfo(std::int64_t mailId, bool isHighLight, const std::string& fileName,
                        const std::vector<DreyPlayerModuleExConfig>& playerConf);

    [[nodiscard]] bool MailIsInPreLoad(std::int64_t mailId, bool isHighLight) const;
    /// 0 for a highlight and 0.1 for another match that has no job.
    [[nodiscard]] float MailInPreLoadPro(std::int64_t mailId, bool isHighLight) const;
    [[nodiscard]] bool MailLoadIsFailed(std::int64_t mailId, bool isHighLight) const;

    /// Stops the job; `isRemove` also drops it, and the queue stops once none is left.
    void StopPreLoad(std::int64_t mailId, bool isHighLight, bool isRemove);

    /// Whether the listing of every directory that the records name is on disk or packaged.
    [[nodiscard]] static bool MailHaveAllPlayerRes(const std::vector<DreyPlayerModuleExConfig>& playerData);
    [[nodiscard]] static bool CheckIsHaveMatchFile(const std::string& fileName);
    [[nodiscard]] static bool IsLocalFile(std::string_view fileName);

    [[nodiscard]] static std::int64_t GetDealMailId(std::int64_t mailId, bool isHighLight) {
        return mailId * 10 + (isHighLight ? 1 : 0);
    }

private:
    friend TSingleton;
    DreyPlayerPreLoadMgr() = default;

    [[nodiscard]] const DreyPlayerPreLoad* Find(std::int64_t mailId, bool isHighLight) const;

    std::map<std::int64_t, std::shared_ptr<DreyPlayerPreLoad>> _preLoadData;
};

}  // namespace Game
