/*
 * Collects the model sections and textures that make up one player and hands them to the builder.
 * A job lists directories per key, then runs up to three passes over them: the player's own files
 * with local loading, the same keys still missing without it, and last the shared ones. Each pass
 * ends when its transfers are gone and starts the next; after the last, default parts fill the
 * gaps and the job counts as loaded. A routine polls the queue and builds loaded jobs. A run
 * number, raised whenever a job is cleared, makes late completions harmless.
 */
#include "matchview/players/player_dl_res.h"

#include <algorithm>
#include <unordered_set>

#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "engine/assets/text_asset.h"
#include "engine/loop/dispatcher.h"
#include "matchview/playback/g2_file_load.h"
#include "matchview/players/player_make_mgr.h"
#include "matchview/players/section_parser.h"
#include "runtime/format.h"
#include "runtime/main_thread.h"
#include "runtime/text.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;
using Zorn::Core::Utility::Log::PrintWarning;

/// How a key's directory is named; {0} and {1} take the numbers of the row.
struct KeyRow {
    std::string_view key;
    std::string_view directory;
};

/// The texture kinds of a player, in the order in which they are scanned. Those whose directory depends on the
/// player are named by functions of his record below; the others are fixed.
constexpr KeyRow kFixedTextures[] = {
    {"charcmn", "charactercmn/charactercmn_0.mdq"},
    {"bodycmn", "body/body_common_0_textures.mdq"},
    {"headcmn", "heads/head_common_0_textures.mdq"},
    {"facenormal", "heads/head_common_0_textures.mdq"},
};

constexpr KeyRow kSharedTextures[] = {
    {"shortsam", "kitcmn/shorts_0_0_0_textures.mdq"},
    {"socksam", "kitcmn/socks_0_0_0_textures.mdq"},
    {"jerseyam", "kitcmn/jersey_0_0_0_textures.mdq"},
    {"jerseybnm", "kitcmn/jersey_1_0_0_bnm.mdq"},
    {"cmnweave", "kitcmn/kitweave.mdq"},
};

constexpr KeyRow kLateTextures[] = {
    {"bodydk", "body/body_dk.mdq"},       {"shortsdk", "kitcmn/shorts_0_dk.mdq"}, {"socksdk", "kitcmn/socks_dk.mdq"},
    {"jerseydk", "kitcmn/jersey_dk.mdq"}, {"shoesdk", "shoe/shoe_dk.mdq"},
};

constexpr KeyRow kBadges[] = {
    {"badge1", "badge/badge_0_0_0_0_0.mdq"},    {"badge2", "badge/badge_0_0_0_0_0.mdq"},
    {"badge3", "badge/badge_0_0_0_0_0.mdq"},    {"badge4", "armband/armband_0_0.mdq"},
    {"badgemask", "badge/badge_bake_mask.mdq"},
};

// These keys also stand in kPackagedModels, and have to: AddModelBaseDefault runs only the Package
// pass, which skips a key that is not in that set.
constexpr KeyRow kDefaultModel[] = {
    {"shorts", "body/shorts_3_0_0.mdq"},     {"bodyskinlod", "body/body_3_0_0_0.mdq"},
    {"bodyshoelod", "body/shoes_3_0_0.mdq"}, {"bodysocklod", "body/socks_3_0_0.mdq"},
    {"headlod", "body/head_3_0.mdq"},        {"eyeslod", "body/head_3_0.mdq"},
};

// All of these are looked for in the one directory of the player's kit, with a request for each
// key.
constexpr std::string_view kKitKeys[] = {"jerseytex",      "kithotspots", "shortstex",
                                         "shortshotspots", "sockstex",    "cresttex"};

// Membership picks the pass: a key in this set is loaded in the Package pass, any other in First
// and, if still missing, in Network. So badge1 waits for the last pass while badge0, which comes
// from the kit directory, is looked for at once.
const std::unordered_set<std::string_view> kPackagedTextures = {
    "charcmn",  "bodycmn",   "headcmn",  "facenormal", "shoetex",  "skintex", "shortsam", "socksam",
    "jerseyam", "jerseybnm", "cmnweave", "shortsbnm",  "socksbnm", "eyetex",  "bodydk",   "shortsdk",
    "socksdk",  "jerseydk",  "shoesdk",  "badge1",     "badge2",   "badge3",  "badge4",   "badgemask"};

const std::unordered_set<std::string_view> kPackagedModels = {"jersey",      "shorts",  "bodyskinlod", "bodyshoelod",
                                                              "bodysocklod", "headlod", "eyeslod"};

/// What all jobs share: the make queue and its routine. Only the main thread changes them, but the builder's report
/// and the gameplay module may come from anywhere, so every use takes the lock.
struct MakeQueue {
    // Taken before a job's mStateLock wherever both are held. Code that holds a job's mStateLock
    // must not ask for this one, or two threads could wait for each other.
    std::mutex lock;
    std::vector<std::shared_ptr<DreyPlayerDLRes>> OnDealData;
    std::vector<std::shared_ptr<DreyPlayerDLRes>> OnFinishData;
    engine::Ref<Zorn::Core::CoroutineHandler> _checkCanMakeHandler;
};

MakeQueue& TheQueue() {
    static MakeQueue queue;
    return queue;
}

DownloadBuffer TextAssetBytes(const std::string& name) {
    const auto loader = Zorn::Core::AssetLoader::Instance;
    const auto request = loader ? loader->LoadAsset(name, Zorn::Core::ResourceType::Default) : nullptr;
    const auto text = request ? std::dynamic_pointer_cast<engine::TextAsset>(request->Asset()) : nullptr;
    if (!text || text->Bytes().empty()) return nullptr;
    // Shares ownership with the asset and points at the bytes inside it, so nothing is copied and
    // the asset lives as long as the buffer. The const is cast away only to fit the buffer type;
    // the bytes belong to the asset and must not be written.
    return DownloadBuffer(text, const_cast<runtime::Bytes*>(&text->Bytes()));
}

}  // namespace

DreyPlayerDLRes::DreyPlayerDLRes(Passkey /*key*/, std::int32_t showId, engine::Ref<engine::Node> model,
                                 std::optional<DreyPlayerModuleExConfig> appearance)
    : mShowId(showId),
      _nowShowModelBaseObj(std::move(model)),
      _nowShowPlayerDbData(std::move(appearance)),
      _downloadTools(std::make_shared<DreyPlayerDLTools>(showId)) {}

bool DreyPlayerDLRes::BeginMakePlayer(std::int32_t showId, engine::Ref<engine::Node> model,
                                      const DreyPlayerModuleExConfig& appearance) {
    if (!model || showId < 0 || appearance.PlayerId < 0) return false;
    auto& queue = TheQueue();
    {
        const std::scoped_lock lock(queue.lock);
        if (!queue._checkCanMakeHandler)
            queue._checkCanMakeHandler = Zorn::Core::CoroutineManager::Instance().StartHandler(CheckCanMakeModel());
    }
    DreyPlayerMakeMgr::Instance().SetPlayerName(showId, &appearance);

    auto job = std::make_shared<DreyPlayerDLRes>(Passkey{}, showId, std::move(model), appearance);
    // Comes before the two Init calls because it empties the lists that they fill.
    job->ClearResInfo();
    job->InitResList();
    job->InitModelList();
    {
        // Set before the job is queued: a queued job that is neither loading nor built is what
        // CheckCanMakeModel takes as ready, and it would be built with nothing in it.
        const std::scoped_lock lock(job->mStateLock);
        job->IsInLoadResInfo = true;
    }
    {
        const std::scoped_lock lock(queue.lock);
        queue.OnDealData.push_back(job);
    }
    job->LoadAllFile(Pass::First, true);
    return true;
}

bool DreyPlayerDLRes::AddModelBaseDefault(engine::Ref<engine::Node> model) {
    if (!model) return false;
    auto job = std::make_shared<DreyPlayerDLRes>(Passkey{}, 0, std::move(model), std::nullopt);
    job->ClearResInfo();
    job->InitDefaultModelList();
    // IsInLoadResInfo stays false for this job, so CheckDlFinish returns early: no further pass
    // follows and no default parts are filled in. The load is asked for as not asynchronous
    // because the builder gets the maps on the next line.
    job->LoadAllFile(Pass::Package, false);
    DreyPlayerMakeMgr::Instance().LoadPlayerModel(999, job->_nowShowModelBaseObj, nullptr, &job->_allPartConfigData,
                                                  &job->_allTexNamePathData, true);
    return true;
}

std::int32_t DreyPlayerDLRes::GetDealFinishPlayerId(bool remove) {
    auto& queue = TheQueue();
    const std::scoped_lock lock(queue.lock);
    // The first finished job in queue order wins. With `remove` false it stays in the queue, and
    // the next call finds the same job again; -1 means that none is finished.
    const auto found =
        std::ranges::find_if(queue.OnDealData, [](const auto& job) { return job && job->IsDealMakeFinish(); });
    if (found == queue.OnDealData.end()) return -1;
    const auto job = *found;
    queue.OnFinishData.push_back(job);
    if (remove) queue.OnDealData.erase(found);
    return job->mShowId;
}

void DreyPlayerDLRes::ClearMakeData() {
    auto& queue = TheQueue();
    std::vector<std::shared_ptr<DreyPlayerDLRes>> jobs;
    engine::Ref<Zorn::Core::CoroutineHandler> routine;
    {
        const std::scoped_lock lock(queue.lock);
        // Emptied, so that the next match does not find this one's jobs, built or not.
        jobs = std::exchange(queue.OnDealData, {});
        auto finished = std::exchange(queue.OnFinishData, {});
        jobs.insert(jobs.end(), finished.begin(), finished.end());
        routine = std::exchange(queue._checkCanMakeHandler, {});
    }
    // Done after the queue's lock is released, because ClearResInfo waits for the job's mJobLock,
    // which a pass under way on another thread holds until it has started its loads.
    for (const auto& job : jobs) {
        if (job) job->ClearResInfo();
    }
    Zorn::Core::CoroutineManager::Instance().Stop(routine);
}

void DreyPlayerDLRes::SetPlayerMakeFinish(std::int32_t showId) {
    auto& queue = TheQueue();
    const std::scoped_lock lock(queue.lock);
    for (const auto& job : queue.OnDealData) {
        if (!job || job->mShowId != showId) continue;
        const std::scoped_lock state(job->mStateLock);
        // A job of the same id that is still loading was not the one built: marked now, it would never be.
        if (job->IsMakeModelFinish || job->IsInLoadResInfo || job->IsInLoadResPath) continue;
        job->IsMakeModelFinish = true;
        return;
    }
}

bool DreyPlayerDLRes::IsDealMakeFinish() const {
    const std::scoped_lock lock(mStateLock);
    return !IsInLoadResInfo && !IsInLoadResPath && IsMakeModelFinish;
}

engine::Wait DreyPlayerDLRes::WaitForModel() const {
    // Holds the job weakly, so waiting does not keep it alive, and the wait also ends when the job
    // is destroyed.
    return engine::WaitWhile([job = weak_from_this()] {
        const auto held = job.lock();
        return held && !held->IsDealMakeFinish();
    });
}

std::vector<std::shared_ptr<DreyPlayerDLRes>> DreyPlayerDLRes::OnDealData() {
    auto& queue = TheQueue();
    const std::scoped_lock lock(queue.lock);
    return queue.OnDealData;
}

// Needs a job with an appearance, as the optional is read unchecked. The order of the calls is the
// order in which a pass starts the keys. Without hair, a HairTypeCode of 0 or less, the key
// hairtex is left out altogether.
void DreyPlayerDLRes::InitResList() {
    const auto& look = *_nowShowPlayerDbData;
    const auto kit = PlayerDirectories::Kit(look.TeamId, look.ViewerKitVariant());
    const auto add = [this](std::string_view key, std::vector<std::string> directories) {
        _allResPathInfos.push_back({std::string(key), std::move(directories)});
    };
    for (const auto& [key, directory] : kFixedTextures) add(key, {std::string(directory)});
    for (const auto key : kKitKeys) add(key, {kit});
    add("skintex", {PlayerDirectories::Skin(look.SkinTypeCode)});
    add("facetex", {PlayerDirectories::Face(look.HeadAssetId)});
    if (look.HairTypeCode > 0) add("hairtex", {PlayerDirectories::HairTextures(look.HairTypeCode)});
    for (const auto& [key, directory] : kSharedTextures) add(key, {std::string(directory)});
    // The one key with a second try: the same directory again.
    add("shortsbnm", {"kitcmn/shorts_0_bnm.mdq", "kitcmn/shorts_0_bnm.mdq"});
    add("socksbnm", {"kitcmn/socks_0_bnm.mdq"});
    add("eyetex", {PlayerDirectories::Eyes(look.EyeColorCode)});
    for (const auto& [key, directory] : kLateTextures) add(key, {std::string(directory)});
    add("badge0", {kit});
    for (const auto& [key, directory] : kBadges) add(key, {std::string(directory)});
}

void DreyPlayerDLRes::InitModelList() {
    const auto& look = *_nowShowPlayerDbData;
    _allModelPathInfos.push_back({"jersey", {PlayerDirectories::Jersey(look.JerseySleeveLengthCode)}});
    // Without hair the key stays in the list with no directory, and both LoadAllFile and
    // CheckAndSetEmptyPart skip such a key, so a bald player is not given the default hair. With a
    // code above 0 whose directory cannot be loaded, the default does step in.
    _allModelPathInfos.push_back({"hairlod", look.HairTypeCode > 0
                                                 ? std::vector{PlayerDirectories::HairMesh(look.HairTypeCode)}
                                                 : std::vector<std::string>{}});
}

void DreyPlayerDLRes::InitDefaultModelList() {
    for (const auto& [key, directory] : kDefaultModel)
        _allModelPathInfos.push_back({std::string(key), {std::string(directory)}});
}

bool DreyPlayerDLRes::IsPackaged(const std::string& key, bool isModel) {
    return isModel ? kPackagedModels.contains(key) : kPackagedTextures.contains(key);
}

bool DreyPlayerDLRes::IsCurrentRun(std::uint32_t run) const {
    const std::scoped_lock lock(mStateLock);
    return run == mRun;
}

// Runs one pass: picks the keys, starts their loads and lets CheckDlFinish decide whether it is
// already over. mJobLock is held throughout, because the picked lists are pointers into vectors
// that ClearResInfo empties under the same lock. IsInLoadResPath stays true while loads are being
// started, so a load that completes at once cannot end the pass before the remaining keys have
// begun.
void DreyPlayerDLRes::LoadAllFile(Pass pass, bool isAsyncLoad) {
    const std::scoped_lock job(mJobLock);
    const bool isLoadLocal = pass != Pass::Network;
    try {
        _downloadTools->ClearAllDl();
        std::vector<const DirectoryList*> textures;
        std::vector<const DirectoryList*> models;
        {
            const std::scoped_lock lock(mStateLock);
            mPass = pass;
            mPassEnded = false;
            IsInLoadResPath = true;
            // The first two passes look for the player's own files, the last for the shared ones.
            const auto taken = [&](const std::string& key, bool isModel) {
                // Keys that already hold something were dropped before this test, so Network asks
                // only for what First did not find. For jersey, a packaged model, the test is
                // false in First and Network and true in Package; for hairlod it is the reverse.
                return IsPackaged(key, isModel) == (pass == Pass::Package);
            };
            for (const auto& list : _allResPathInfos) {
                if (!_allTexNamePathData.Contains(list.key) && taken(list.key, false)) textures.push_back(&list);
            }
            for (const auto& list : _allModelPathInfos) {
                if (!_allPartConfigData.Contains(list.key) && taken(list.key, true)) models.push_back(&list);
            }
        }
        // Started after mStateLock is released, since DirectoryAt takes that lock for each key.
        for (const auto* list : textures) {
            if (!list->directories.empty()) DealDownLoadRes(*list, 0, isLoadLocal, isAsyncLoad);
        }
        for (const auto* list : models) {
            if (!list->directories.empty()) DealDownLoadModel(*list, 0, isLoadLocal, isAsyncLoad);
        }
    } catch (const std::exception& error) {
        // Caught here so that the flag below is still cleared; left true, it would keep the pass
        // from ever ending and the job from being built.
        PrintError("Load All File Error {0}:", error.what());
    }
    {
        const std::scoped_lock lock(mStateLock);
        IsInLoadResPath = false;
    }
    // Needed when no key was taken or each load completed during the loops above: no later
    // completion would come to end the pass.
    CheckDlFinish();
}

// Gives the directory at `index` with the run number of this moment, which the completion later
// compares with the job's. The slash in front makes body/body_dk.mdq into /body/body_dk.mdq, which
// serves as the URL path and is also appended to the save path.
std::optional<DreyPlayerDLRes::Directory> DreyPlayerDLRes::DirectoryAt(const DirectoryList& list, std::size_t index) {
    if (list.key.empty() || index >= list.directories.size() || list.directories[index].empty()) {
        // The key is used up: it stays empty, and the pass may be over.
        CheckDlFinish();
        return std::nullopt;
    }
    const std::scoped_lock lock(mStateLock);
    return Directory{"/" + list.directories[index], mRun};
}

// Turns a completion's weak reference into a job it may touch; null when the job is gone or was
// cleared since the request.
std::shared_ptr<DreyPlayerDLRes> DreyPlayerDLRes::Live(const std::weak_ptr<DreyPlayerDLRes>& job, std::uint32_t run) {
    auto self = job.lock();
    return self && self->IsCurrentRun(run) ? self : nullptr;
}

void DreyPlayerDLRes::DealDownLoadRes(const DirectoryList& list, std::size_t index, bool isLoadLocal,
                                      bool isAsyncLoad) {
    const auto directory = DirectoryAt(list, index);
    if (!directory) return;
    // The completion keeps its own copy of the list, as ClearResInfo may empty the originals while
    // the transfer runs. For shortsbnm, a failure at index 0 leads to index 1 and a failure there
    // to index 2, which is past the end, so DirectoryAt gives up on the key and checks whether the
    // pass is over.
    _downloadTools->DownloadResFile(
        directory->urlPath, ModelBaseSavePath + directory->urlPath,
        [job = weak_from_this(), list, index, run = directory->run](
            bool isSuccess, const std::optional<NamedTexture>& texture, bool setLoadLocal) {
            const auto self = Live(job, run);
            if (!self) return;
            // A directory that fails gives way to the next one of its key.
            if (!isSuccess) return self->DealDownLoadRes(list, index + 1, setLoadLocal, true);
            if (texture) self->ResInfoCallBack(list.key, *texture);
            self->CheckDlFinish();
        },
        false, true, isLoadLocal, isAsyncLoad);
}

void DreyPlayerDLRes::DealDownLoadModel(const DirectoryList& list, std::size_t index, bool isLoadLocal,
                                        bool isAsyncLoad) {
    const auto directory = DirectoryAt(list, index);
    if (!directory) return;
    _downloadTools->DownloadModelFile(
        directory->urlPath, ModelBaseSavePath + directory->urlPath,
        [job = weak_from_this(), list, index, run = directory->run](bool isSuccess, const SectionPointer& allTypeJson,
                                                                    const std::optional<NamedSection>& section,
                                                                    bool setLoadLocal) {
            const auto self = Live(job, run);
            if (!self) return;
            if (!isSuccess) return self->DealDownLoadModel(list, index + 1, setLoadLocal, true);
            // Stored before the check that follows; in the other order the pass could end and be
            // judged without this section.
            self->ModelInfoCallBack(list.key, allTypeJson, section);
            self->CheckDlFinish();
        },
        false, true, isLoadLocal, isAsyncLoad);
}

void DreyPlayerDLRes::ResInfoCallBack(const std::string& key, const NamedTexture& texture) {
    // Leaves before the key is touched: a key present in the map counts as found, and an empty
    // entry would keep Network from trying it.
    if (texture.name.empty() || !texture.bytes) return;
    const std::scoped_lock lock(mStateLock);
    auto& images = _allTexNamePathData[key];
    if (images.Contains(texture.name)) PrintWarning("Res Already Have Key :{0}, res :{1}, path :", texture.name, key);
    images.Set(texture.name, texture.bytes);
}

void DreyPlayerDLRes::ModelInfoCallBack(const std::string& key, const SectionPointer& allTypeJson,
                                        const std::optional<NamedSection>& section) {
    const std::scoped_lock lock(mStateLock);
    // The listing is kept apart from the sections and does not make the key count as found; only a
    // section with records does.
    if (allTypeJson && !allTypeJson->Empty()) _allTypeData.Set(key, allTypeJson);
    if (!section || !section->records || section->records->Empty()) return;
    auto& part = _allPartConfigData[key];
    // The first copy of a section stays.
    if (const auto* held = part.Find(section->name); held && *held && !(*held)->Empty()) return;
    part.Set(section->name, section->records);
}

void DreyPlayerDLRes::CheckDlFinish() {
    Pass pass;
    std::uint32_t run;
    {
        const std::scoped_lock lock(mStateLock);
        // The pass goes on while loads are being started or transfers remain. It is also left
        // alone once it has ended, and when the job is not loading, as after ClearResInfo or for
        // the default model.
        if (IsInLoadResPath || mPassEnded || !IsInLoadResInfo || !_downloadTools->NotHaveDownload()) return;
        // Set under the same lock as the test above, so of two completions on different threads
        // only one moves the job on.
        mPassEnded = true;
        pass = mPass;
        run = mRun;
    }
    OnPassEnded(pass, run);
}

// Starts what follows a pass. The next LoadAllFile is posted and not called, because this may run
// inside the previous one, which still holds mJobLock. The run number travels along, so a job
// cleared before the posted work runs is left alone.
void DreyPlayerDLRes::OnPassEnded(Pass pass, std::uint32_t run) {
    const std::weak_ptr<DreyPlayerDLRes> job = weak_from_this();
    switch (pass) {
        case Pass::First:
            engine::Dispatcher::RunAsync([job, run] {
                auto self = job.lock();
                if (self && self->IsCurrentRun(run)) self->LoadAllFile(Pass::Network, true);
                // A job that was dropped meanwhile is destroyed where its scene handles and transfers belong.
                if (self) runtime::PostToMainThread([last = std::move(self)] {});
            });
            break;
        case Pass::Network:
            engine::Dispatcher::QueueOnMainThread([job, run] {
                const auto self = job.lock();
                if (self && self->IsCurrentRun(run)) self->LoadAllFile(Pass::Package, true);
            });
            break;
        case Pass::Package: {
            // Only now has every packaged part arrived that is going to, so the defaults displace nothing chosen.
            CheckAndSetEmptyPart();
            // Spreads the jobs out, so that players who finish loading together do not all become
            // ready in the same frame: index 0 is released without delay, index 10 after 0.2
            // seconds.
            const auto delay = static_cast<float>(DreyG2FileLoad::GetIndexAllByShowPlayerId(mShowId)) * 0.02F;
            engine::Dispatcher::QueueOnMainThread(
                [job, run] {
                    const auto self = job.lock();
                    if (!self) return;
                    const std::scoped_lock lock(self->mStateLock);
                    if (self->mRun == run) self->IsInLoadResInfo = false;
                },
                delay);
            break;
        }
    }
}

// Gives each model key that has directories but no sections the default part shipped as text
// assets under DEFAULT_MODEL_JSON_PATH. The part's listing is read first, then each section it
// names. A listing that fails skips its key and a section that fails skips only itself, so one bad
// asset does not cost the others. mStateLock is held just for the map accesses, not while assets
// are read and parsed.
void DreyPlayerDLRes::CheckAndSetEmptyPart() {
    for (const auto& [key, directories] : _allModelPathInfos) {
        if (key.empty() || directories.empty()) continue;
        {
            const std::scoped_lock lock(mStateLock);
            const auto* held = _allPartConfigData.Find(key);
            if (held && !held->empty()) continue;
        }
        const auto folder = std::string(DEFAULT_MODEL_JSON_PATH) + key + "/";
        const auto listingName = folder + std::string(DreyPlayerDLTools::ALL_TYPE_CONTAINS_NAME);
        std::shared_ptr<SectionMap> listing;
        try {
            const auto bytes = TextAssetBytes(listingName);
            if (!bytes) {
                PrintError("CheckAndSetEmptyPart AllType File Error :{0}", listingName);
                continue;
            }
            listing = DreyJsonParse::DealByteToDic(DreyPlayerDLTools::ALL_TYPE_CONTAINS_NAME, bytes.get(), listingName);
        } catch (const std::exception& error) {
            PrintError("CheckAndSetEmptyPart All Type Error :{0}", error.what());
            continue;
        }
        if (!listing) continue;
        for (auto& entry : listing->Records<AllTypeJsonData>()) {
            // The listed name is turned into the name of the file to load before it is filtered,
            // and the converted name is also the one under which the section is stored.
            entry.type_name = DreyPlayerDLTools::GetDownLoadOtherJsonName(entry.type_name);
            const auto& name = entry.type_name;
            if (!DreyPlayerDLTools::NeedDownloadFiles(name) || runtime::Contains(name, "string_table")) continue;
            const auto sectionName = folder + name;
            try {
                const auto bytes = TextAssetBytes(sectionName);
                if (!bytes) {
                    PrintError("CheckAndSetEmptyPart Other Info Empty Error :{0}", sectionName);
                    continue;
                }
                auto records = DreyJsonParse::DealByteToDic(name, bytes.get(), sectionName);
                if (!records || records->Empty()) continue;
                const std::scoped_lock lock(mStateLock);
                _allPartConfigData[key].Set(name, std::move(records));
            } catch (const std::exception& error) {
                PrintError("CheckAndSetEmptyPart other Info Error :{0}", error.what());
            }
        }
    }
}

// Returns the job to its empty state and cuts off what is still under way. mRun is raised before
// the transfers are dropped, so a completion that arrives in between already finds itself out of
// date. The directory lists go under mJobLock, which LoadAllFile holds while it points into them.
void DreyPlayerDLRes::ClearResInfo() {
    const std::scoped_lock job(mJobLock);
    {
        const std::scoped_lock lock(mStateLock);
        ++mRun;
        IsInLoadResPath = false;
        IsInLoadResInfo = false;
        IsMakeModelFinish = false;
        mPassEnded = false;
        _allTypeData.Clear();
        _allPartConfigData.Clear();
        _allTexNamePathData.Clear();
    }
    _allResPathInfos.clear();
    _allModelPathInfos.clear();
    _downloadTools->ClearAllDl();
}

// Runs until ClearMakeData stops it, and BeginMakePlayer starts another when there is none. No
// lock is held across a co_await, so other threads can use the queue during the pauses.
engine::Routine DreyPlayerDLRes::CheckCanMakeModel() {
    auto& queue = TheQueue();
    auto& builder = DreyPlayerMakeMgr::Instance();
    while (true) {
        co_await engine::WaitSeconds(CheckCanMakeWf);
        std::vector<std::shared_ptr<DreyPlayerDLRes>> ready;
        bool idle = false;
        {
            const std::scoped_lock lock(queue.lock);
            idle = queue.OnDealData.empty() || builder.IsInMakeModel;
            for (const auto& job : queue.OnDealData) {
                if (idle || !job) continue;
                const std::scoped_lock state(job->mStateLock);
                // A job that has loaded and is not built yet; jobs that are already built stay in
                // the queue until they are collected, hence the last test.
                if (!job->IsInLoadResInfo && !job->IsInLoadResPath && !job->IsMakeModelFinish) ready.push_back(job);
            }
        }
        // Nothing queued, or the builder busy: look again less often. Jobs still loading are looked at every pause.
        if (idle) {
            co_await engine::WaitSeconds(CheckCanMakeWf);
            continue;
        }
        // Built outside the queue's lock: the builder reports back through it.
        for (const auto& job : ready) {
            // `ready` shares ownership of the job, so it outlives the call even if the queue is
            // emptied meanwhile. The builder gets pointers to the job's own maps, not copies.
            builder.LoadPlayerModel(job->mShowId, job->_nowShowModelBaseObj,
                                    job->_nowShowPlayerDbData ? &*job->_nowShowPlayerDbData : nullptr,
                                    &job->_allPartConfigData, &job->_allTexNamePathData, false);
            const std::scoped_lock state(job->mStateLock);
            job->IsMakeModelFinish = true;
        }
    }
}

}  // namespace Game
