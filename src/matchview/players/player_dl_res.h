#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/coroutine_manager.h"
#include "engine/loop/wait.h"
#include "engine/scene/node.h"
#include "matchview/players/player_dl_tools.h"
#include "matchview/players/player_module_config.h"
#include "matchview/players/section_map.h"

namespace Game {

/// A texture kind's images: texture name to TGA file, in the order they arrived.
using TextureFiles = runtime::SlotMap<std::string, DownloadBuffer>;
/// Texture kind to its images.
using PlayerTextures = runtime::SlotMap<std::string, TextureFiles>;
/// Body part to its section files.
using PlayerParts = runtime::SlotMap<std::string, PartSections>;

/// Gathers everything that one player's model needs, and hands it to the builder when it is complete.
///
/// A job derives the player's directories from his appearance and runs three passes over them: the player's own kit,
/// face and hair from the package; what is still missing from the local store or the server, whose requests are
/// issued on a worker; then the shared parts from the package, after which every model part still without data gets
/// the default part. The players then become ready 20 ms apart by slot, and one make routine builds every ready job
/// on the main thread every 0.03 s. Each pass ends exactly once; a job whose data are cleared drops what its passes
/// still deliver.
///
/// The default model job builds the parts that all players share, from the package, at once.
///
/// Everything but a network pass runs on the main thread. A job is shared by the make queue and its passes.
class DreyPlayerDLRes : public std::enable_shared_from_this<DreyPlayerDLRes> {
    struct Passkey {};

public:
    /// The root of the local model store; the gameplay module sets it before the first job.
    static inline std::string ModelBaseSavePath;
    static constexpr std::string_view DEFAULT_MODEL_JSON_PATH = "Model/PlayMatch/Player_Default/Parts/";
    static constexpr float CheckCanMakeWf = 0.03F;

    DreyPlayerDLRes(Passkey key, std::int32_t showId, engine::Ref<engine::Node> model,
                    std::optional<DreyPlayerModuleExConfig> appearance);

    /// Starts and queues a player's job. False, with nothing done, without a model node or with a negative show or
    /// player id.
    static bool BeginMakePlayer(std::int32_t showId, engine::Ref<engine::Node> model,
                                const DreyPlayerModuleExConfig& appearance);

    /// Builds the shared parts on `model` from the package, before it returns. False without a node.
    static bool AddModelBaseDefault(engine::Ref<engine::Node> model);

    /// The show id of the first built job of the queue, which `remove` takes out of it; -1 when there is none.
    static std::int32_t GetDealFinishPlayerId(bool remove);

    /// Resets and forgets every job, and stops the make routine.
    static void ClearMakeData();

    /// Marks the first job of that show id that is loaded and not yet built as built; for the builder.
    static void SetPlayerMakeFinish(std::int32_t showId);

    [[nodiscard]] std::int32_t DealShowGamePlayerId() const { return mShowId; }
    [[nodiscard]] bool IsDealMakeFinish() const;

    /// Keeps a routine waiting until the model is built.
    [[nodiscard]] engine::Wait WaitForModel() const;

    /// The jobs in the make queue, in the order they began; for the gameplay module's inspection.
    [[nodiscard]] static std::vector<std::shared_ptr<DreyPlayerDLRes>> OnDealData();

private:
    enum class Pass { First, Network, Package };

    struct DirectoryList {
        std::string key;
        std::vector<std::string> directories;
    };

    /// Where a key's directory is, for the run that asks for it.
    struct Directory {
        std::string urlPath;
        std::uint32_t run;
    };

    void InitResList();
    void InitModelList();
    void InitDefaultModelList();

    /// One scan over the keys that the pass takes, asking for the first directory of each.
    void LoadAllFile(Pass pass, bool isAsyncLoad);
    /// None, after checking whether the pass is over, when the key has no directory left.
    [[nodiscard]] std::optional<Directory> DirectoryAt(const DirectoryList& list, std::size_t index);
    /// The job, unless it is gone or has been reset since `run`.
    [[nodiscard]] static std::shared_ptr<DreyPlayerDLRes> Live(const std::weak_ptr<DreyPlayerDLRes>& job,
                                                               std::uint32_t run);
    void DealDownLoadRes(const DirectoryList& list, std::size_t index, bool isLoadLocal, bool isAsyncLoad);
    void DealDownLoadModel(const DirectoryList& list, std::size_t index, bool isLoadLocal, bool isAsyncLoad);
    void ResInfoCallBack(const std::string& key, const NamedTexture& texture);
    void ModelInfoCallBack(const std::string& key, const SectionPointer& allTypeJson,
                           const std::optional<NamedSection>& section);

    /// Moves on once the pass has nothing outstanding; the pass ends only once.
    void CheckDlFinish();
    void OnPassEnded(Pass pass, std::uint32_t run);
    void CheckAndSetEmptyPart();
    void ClearResInfo();

    [[nodiscard]] bool IsCurrentRun(std::uint32_t run) const;
    [[nodiscard]] static bool IsPackaged(const std::string& key, bool isModel);

    static engine::Routine CheckCanMakeModel();

    std::int32_t mShowId;
    engine::Ref<engine::Node> _nowShowModelBaseObj;
    std::optional<DreyPlayerModuleExConfig> _nowShowPlayerDbData;
    std::vector<DirectoryList> _allResPathInfos;
    std::vector<DirectoryList> _allModelPathInfos;
    runtime::SlotMap<std::string, SectionPointer> _allTypeData;
    PlayerParts _allPartConfigData;
    PlayerTextures _allTexNamePathData;
    std::shared_ptr<DreyPlayerDLTools> _downloadTools;

    /// Held by a scan, and by a reset, so that the two never meet.
    std::recursive_mutex mJobLock;
    /// Guards the maps and the pass state, which a worker's scan reads while completions arrive on the main thread.
    mutable std::mutex mStateLock;
    Pass mPass = Pass::First;
    bool mPassEnded = false;
    /// Counts resets: whatever a pass of an earlier run still does is dropped.
    std::uint32_t mRun = 0;

    bool IsInLoadResPath = false;
    bool IsInLoadResInfo = false;
    bool IsMakeModelFinish = false;
};

}  // namespace Game
