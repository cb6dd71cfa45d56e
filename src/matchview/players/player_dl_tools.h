#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "boot/services/net/network_downloads.h"
#include "matchview/players/section_map.h"

namespace Game {

/// One parsed section file of a model directory, under its section name.
struct NamedSection {
    std::string name;
    SectionPointer records;
};

/// One texture of a texture directory: its name and its TGA file, none after a failed download.
struct NamedTexture {
    std::string name;
    DownloadBuffer bytes;
};

/// A model directory's pieces: its listing once, and each section file it names. `isLoadLocal` says whether they came
/// from the packaged resources.
using ModelInfoCallBack = std::function<void(bool isSuccess, SectionPointer allTypeJson,
                                             std::optional<NamedSection> partAllJson, bool isLoadLocal)>;

/// A texture directory's pieces: each texture, or a failure of the directory.
using ResInfoCallBack = std::function<void(bool isSuccess, std::optional<NamedTexture> resInfos, bool isLoadLocal)>;

/// Fetches the model directories of one player, from the player-model server through the viewer's download queue
/// into the local store, or from the resources packaged with the content. One per player job.
///
/// A directory comes back in pieces, through several callbacks. The tools count what is outstanding: a fetch stays
/// counted until the fetches it leads to are counted and only its own last callback is left, so a job that asks
/// NotHaveDownload after each callback sees it true exactly once per pass. ClearAllDl begins a pass; whatever an
/// earlier pass still delivers is dropped. A packaged file that a pass has found missing is not asked for again in that
/// pass: it fails at once.
///
/// Requests may be made on any thread, one pass at a time; callbacks run on the main thread. Names read from the
/// files that would leave the directory (a ".." component, a NUL) count as failed files and are never fetched.
/// Made as a shared object: what arrives after its job has let go of it is dropped.
class DreyPlayerDLTools : public std::enable_shared_from_this<DreyPlayerDLTools> {
public:
    /// Set by the gameplay module before the first job.
    static inline std::string ModelBaseUrl;

    static constexpr std::string_view JSON_FILE_END_NAME = ".bytes";
    static constexpr std::string_view RES_DIR_NAME = "images";
    static constexpr std::string_view RES_FILE_END_NAME = ".tga";
    static constexpr std::string_view BASE_RES_PATH = "Model/PlayMatch/Player_Default/BaseRes";
    static constexpr std::string_view ALL_TYPE_CONTAINS_NAME = "all_type_info";
    static constexpr std::string_view STRING_TABLE_CONTAINS = "string_table";

    /// The ids count up from `playerId` × 10,000 + 10,000, wrapping.
    explicit DreyPlayerDLTools(std::int32_t playerId);
    DreyPlayerDLTools(const DreyPlayerDLTools&) = delete;
    DreyPlayerDLTools& operator=(const DreyPlayerDLTools&) = delete;

    [[nodiscard]] bool NotHaveDownload() const;
    [[nodiscard]] std::int32_t DownloadCount() const;

    /// Aborts what is outstanding, forgets it and begins a new pass.
    void ClearAllDl();

    /// The listing, then each section it names that is needed (`NeedDownloadFiles`), each with its own callback.
    /// The listing's callback comes once its sections have been asked for, so it is the last unless they have yet to
    /// arrive. A packaged directory without a listing reports success with nothing.
    void DownloadModelFile(const std::string& urlPath, const std::string& localPath,
                           ModelInfoCallBack modelInfoCallBack, bool forceDown, bool isBackBytes, bool isLoadLocal,
                           bool isAsyncLoad);

    /// The listing, its first string table, then one callback for each texture of the table; one failure callback
    /// when the directory, its table or the table's entries are missing or unreadable.
    void DownloadResFile(const std::string& urlPath, const std::string& localPath, ResInfoCallBack resInfoCallBack,
                         bool forceDown, bool isBackBytes, bool isLoadLocal, bool isAsyncLoad);

    /// The name under which a listed section is fetched.
    [[nodiscard]] static std::string GetDownLoadOtherJsonName(std::string_view name);
    /// Whether a section is fetched at all: vertices, indices, meshes and string tables.
    [[nodiscard]] static bool NeedDownloadFiles(std::string_view name);

private:
    /// An outstanding fetch: its id, and the pass that asked for it.
    struct Ticket {
        std::int32_t id;
        std::uint32_t pass;
    };

    struct Fetch {
        std::string urlPath;
        std::string localPath;
        bool forceDown;
        bool isBackBytes;
        bool isLoadLocal;
        bool isAsyncLoad;
    };

    using Continuation = std::function<void(const Ticket& ticket, bool isSuccess, const DownloadBuffer& bytes)>;

    /// Counts a fetch as outstanding before anything can complete it.
    Ticket Reserve();
    /// Whether the ticket's pass is still the current one, so that its completion counts.
    [[nodiscard]] bool IsCurrent(const Ticket& ticket) const;
    /// The fetch is no longer outstanding.
    void Release(const Ticket& ticket);
    /// Whether the ticket's pass already found that packaged file missing.
    [[nodiscard]] bool IsKnownMissing(const Ticket& ticket, const std::string& assetName) const;
    void NoteMissing(const Ticket& ticket, const std::string& assetName);

    /// Fetches one file, counted under `ticket`, from the server or the package, and continues with its bytes on the
    /// main thread, unless a new pass has begun by then.
    void FetchFile(const Ticket& ticket, const Fetch& fetch, const std::string& fileName, bool isTexture,
                   Continuation then);

    void DownloadModelOther(const Fetch& fetch, const std::shared_ptr<SectionMap>& allType,
                            const ModelInfoCallBack& callback);
    void DownloadResStringTable(const Ticket& listing, const Fetch& fetch, const std::string& tableName,
                                const ResInfoCallBack& callback);
    void DownloadResTag(const Ticket& table, const Fetch& fetch, const SectionPointer& records,
                        const ResInfoCallBack& callback);

    std::int32_t _playerId;
    mutable std::mutex mLock;
    std::unordered_map<std::int32_t, DownloadPointer> _downloadDic;
    std::uint32_t _downLoadId;
    std::uint32_t mPass = 0;
    /// The packaged files that this pass found missing. The keys that share a directory each ask for it, and the
    /// package does not change within a pass: each is looked for once.
    std::unordered_set<std::string> mMissing;
};

}  // namespace Game
