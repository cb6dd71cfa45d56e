/*
 * Fetches what a mail's match needs, its players' texture and hair mesh directories plus the match
 * file, and reports progress. DreyPlayerPreLoadMgr keeps one job per key and starts, restarts or
 * stops it. In a job each directory, and the match file unless it is local, is one unit; progress
 * is finished units over all units. A model directory goes from its listing to the listed files, a
 * texture directory from its listing to a string table and then to images. Requests go through
 * DreyPlayerPreLoadNetMgr, and a completion is dropped once its run is over.
 */
#include "matchview/players/mail_preload.h"

#include <algorithm>

#include "core/loading/asset_loader.h"
#include "matchview/players/download_queue.h"
#include "matchview/players/player_dl_tools.h"
#include "matchview/players/section_parser.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace Game {
namespace {

constexpr std::string_view kListing = "all_type_info";

// The listing stands for its whole directory: if it is packaged, LoadDirectory downloads nothing
// for that directory. Without a loader the answer is false, which leads to a download.
bool HasPackagedListing(const std::string& directory) {
    const auto loader = Zorn::Core::AssetLoader::Instance;
    if (!loader) return false;
    const auto name = fmt::format("{}/{}/{}", DreyPlayerDLTools::BASE_RES_PATH, directory, kListing);
    const auto request = loader->LoadAsset(name, Zorn::Core::ResourceType::Default);
    return request && request->Asset();
}

std::string ListingFile(const std::string& directory) {
    return fmt::format("/{}/{}{}", directory, kListing, DreyPlayerDLTools::JSON_FILE_END_NAME);
}

void AddOnce(std::vector<std::string>& list, std::string name) {
    if (std::ranges::find(list, name) == list.end()) list.push_back(std::move(name));
}

}  // namespace

// Null when the job is gone or has since begun or ended a run. The returned pointer also keeps the
// job alive while the caller works with it, which the callbacks that capture a bare `this` depend
// on.
std::shared_ptr<DreyPlayerPreLoad> DreyPlayerPreLoad::Run::Live() const {
    auto held = job.lock();
    return held && held->mRun == number ? held : nullptr;
}

DreyPlayerPreLoad::DreyPlayerPreLoad(std::int64_t mailId, bool isHighLight, std::string fileName,
                                     std::vector<DreyPlayerModuleExConfig> playerConf)
    : mMailId(mailId),
      mIsHighLight(isHighLight),
      _loadFileName(std::move(fileName)),
      _loadPlayerConf(std::move(playerConf)) {
    const auto low = static_cast<std::uint32_t>(mailId);
    const auto magnitude = static_cast<std::int32_t>(low) < 0 ? 0U - low : low;
    // Mail 123456 leaves 3456 and starts at id 3456000, which gives a job 1000 ids before those of
    // the next number begin. The ids run on through restarts.
    _downLoadId = magnitude % 10'000U * 1'000U;
    // LoadMatchFile skips the file under the same condition; if the two differed, the count could
    // never be met or would be met too early. The members are read here because the parameters
    // have been moved from.
    _loadFileCount = !_loadFileName.empty() && !DreyPlayerPreLoadMgr::IsLocalFile(_loadFileName) ? 1 : 0;
    DirectoriesOf(_loadPlayerConf, _loadModelData, _loadResData);
    _loadFileCount += static_cast<std::int32_t>(_loadModelData.size() + _loadResData.size());
}

// Shared with MailHaveAllPlayerRes, so both go by the same directories. Two players with one kit,
// two faces and hair on one of them give four texture directories and one model directory, five
// units in all.
void DreyPlayerPreLoad::DirectoriesOf(const std::vector<DreyPlayerModuleExConfig>& players,
                                      std::vector<std::string>& models, std::vector<std::string>& textures) {
    for (const auto& player : players) {
        if (player.PlayerId <= 0) continue;
        AddOnce(textures, PlayerDirectories::Kit(player.TeamId, player.PreLoadKitVariant()));
        AddOnce(textures, PlayerDirectories::Face(player.HeadAssetId));
        if (player.HairTypeCode > 0) {
            AddOnce(textures, PlayerDirectories::HairTextures(player.HairTypeCode));
            AddOnce(models, PlayerDirectories::HairMesh(player.HairTypeCode));
        }
    }
}

// Three of twelve units give 0.25. A job that is not a highlight reports at least FULL_MIN_PRO,
// and one without units reports 1 instead of dividing by zero.
float DreyPlayerPreLoad::LoadProValue() const {
    if (_loadFileCount <= 0) return 1;
    const float progress = static_cast<float>(_loadFinishFileCount) / static_cast<float>(_loadFileCount);
    return !mIsHighLight && progress < DreyPlayerPreLoadMgr::FULL_MIN_PRO ? DreyPlayerPreLoadMgr::FULL_MIN_PRO
                                                                          : progress;
}

void DreyPlayerPreLoad::OnStartLoad() {
    mIsStopLoad = false;
    mIsLoadFailed = false;
    _loadFinishFileCount = 0;
    _loadNetDownload.clear();
    // The new number cuts off completions of the previous run. It and the resets come before the
    // loads, since a packaged directory counts as finished during the call itself.
    ++mRun;
    for (const auto& directory : _loadModelData) LoadDirectory(directory, true);
    for (const auto& directory : _loadResData) LoadDirectory(directory, false);
    LoadMatchFile();
}

void DreyPlayerPreLoad::StopPreLoad() {
    if (_loadNetDownload.empty()) return;
    // What the withdrawn transfers still report belongs to no run.
    ++mRun;
    auto& queue = DreyPlayerPreLoadNetMgr::Instance();
    // The list is emptied before the first abort, so that nothing an abort sets off changes it
    // under the loop. A null element is a request that was served at once.
    for (const auto& download : std::exchange(_loadNetDownload, {}))
        if (download) queue.AbortNetDownLoad(download);
    mIsStopLoad = true;
}

void DreyPlayerPreLoad::CountFinished() {
    if (++_loadFinishFileCount >= _loadFileCount) StopPreLoad();
}

void DreyPlayerPreLoad::Request(const std::string& url, const std::string& savePath, bool keepBytes,
                                std::function<void(const DownloadBuffer&)> onSuccess) {
    // weak_from_this needs a job owned by a shared pointer, so a job cannot request from its
    // constructor; AddPreLoadInfo creates it with make_shared and starts it afterwards.
    const Run run{weak_from_this(), mRun};
    const HttpDownCompleteCallBack complete = [run, onSuccess = std::move(onSuccess)](
                                                  const DownloadPointer&, bool isSuccess, std::int32_t,
                                                  const std::string&, const DownloadBuffer& bytes) {
        const auto job = run.Live();
        if (!job) return;
        if (!isSuccess) {
            job->Fail();
        } else {
            onSuccess(bytes);
        }
    };
    const auto id = static_cast<std::int32_t>(_downLoadId++);
    _loadNetDownload.push_back(DreyPlayerPreLoadNetMgr::Instance().CreateNetDownload("", id, keepBytes, url, savePath,
                                                                                     nullptr, complete, false, false));
}

void DreyPlayerPreLoad::RequestAll(const std::string& directory, const std::vector<std::string>& files) {
    if (files.empty()) {
        CountFinished();
        return;
    }
    for (const auto& file : files) {
        if (!runtime::IsSafeName(file)) {
            // A name that would leave the directory is a file that failed: the unit never finishes.
            Fail();
            return;
        }
    }
    // The completions share one counter. With three files it goes 1, 2, 3 and the third counts the
    // unit; if one fails, it gets no further than 2.
    const auto done = std::make_shared<std::size_t>(0);
    for (const auto& file : files) {
        const auto path = "/" + directory + "/" + file;
        Request(DreyPlayerDLTools::ModelBaseUrl + path, DreyPlayerPreLoadMgr::ModelBaseSavePath + path, false,
                [this, done, total = files.size()](const DownloadBuffer&) {
                    if (++*done == total) CountFinished();
                });
    }
}

void DreyPlayerPreLoad::LoadDirectory(const std::string& directory, bool isModel) {
    if (mIsStopLoad) return;
    if (HasPackagedListing(directory)) {
        CountFinished();
        return;
    }
    const auto file = ListingFile(directory);
    Request(DreyPlayerDLTools::ModelBaseUrl + file, DreyPlayerPreLoadMgr::ModelBaseSavePath + file, true,
            [this, directory, isModel](const DownloadBuffer& bytes) {
                if (isModel) {
                    OnModelListing(directory, bytes);
                } else {
                    OnTextureListing(directory, bytes);
                }
            });
}

void DreyPlayerPreLoad::OnModelListing(const std::string& directory, const DownloadBuffer& bytes) {
    if (mIsStopLoad) return;
    const auto listing = DreyJsonParse::DealByteToDic(kListing, bytes.get(), directory);
    if (!listing || listing->Empty()) {
        CountFinished();
        return;
    }
    std::vector<std::string> sections;
    for (auto& entry : listing->Records<AllTypeJsonData>()) {
        // The name is replaced first because both the test and the file name go by the new one.
        entry.type_name = DreyPlayerDLTools::GetDownLoadOtherJsonName(entry.type_name);
        if (DreyPlayerDLTools::NeedDownloadFiles(entry.type_name))
            sections.push_back(entry.type_name + std::string(DreyPlayerDLTools::JSON_FILE_END_NAME));
    }
    RequestAll(directory, sections);
}

void DreyPlayerPreLoad::OnTextureListing(const std::string& directory, const DownloadBuffer& bytes) {
    if (mIsStopLoad) return;
    const auto listing = DreyJsonParse::DealByteToDic(kListing, bytes.get(), directory);
    if (!listing || listing->Empty()) {
        CountFinished();
        return;
    }
    std::string table;
    for (auto& entry : listing->Records<AllTypeJsonData>()) {
        // The listed name is tested before it is replaced. The first entry that passes both tests
        // is the table, and the rest are not looked at.
        if (!runtime::Contains(entry.type_name, DreyPlayerDLTools::STRING_TABLE_CONTAINS)) continue;
        entry.type_name = DreyPlayerDLTools::GetDownLoadOtherJsonName(entry.type_name);
        if (!DreyPlayerDLTools::NeedDownloadFiles(entry.type_name)) continue;
        table = entry.type_name;
        break;
    }
    if (table.empty()) {
        CountFinished();
        return;
    }
    if (!runtime::IsSafeName(table)) {
        Fail();
        return;
    }
    const auto file = "/" + directory + "/" + table + std::string(DreyPlayerDLTools::JSON_FILE_END_NAME);
    Request(
        DreyPlayerDLTools::ModelBaseUrl + file, DreyPlayerPreLoadMgr::ModelBaseSavePath + file, true,
        [this, directory, table](const DownloadBuffer& tableBytes) { OnStringTable(directory, table, tableBytes); });
}

// Last stage of a texture directory: each record's res_name becomes one image under RES_DIR_NAME,
// and the unit finishes when all of them have succeeded.
void DreyPlayerPreLoad::OnStringTable(const std::string& directory, const std::string& tableName,
                                      const DownloadBuffer& bytes) {
    if (mIsStopLoad) return;
    const auto records = DreyJsonParse::DealByteToDic(tableName, bytes.get(), directory);
    if (!records || records->Empty()) {
        CountFinished();
        return;
    }
    std::vector<std::string> images;
    for (const auto& entry : records->Records<StringTableJsonData>()) {
        images.push_back(std::string(DreyPlayerDLTools::RES_DIR_NAME) + "/" + entry.res_name +
                         std::string(DreyPlayerDLTools::RES_FILE_END_NAME));
    }
    RequestAll(directory, images);
}

void DreyPlayerPreLoad::LoadMatchFile() {
    if (mIsStopLoad || _loadFileName.empty() || DreyPlayerPreLoadMgr::IsLocalFile(_loadFileName)) return;
    if (!runtime::IsSafeName(_loadFileName)) {
        Fail();
        return;
    }
    Request(DreyPlayerPreLoadMgr::MatchBaseUrl + _loadFileName, DreyPlayerPreLoadMgr::MatchBaseSavePath + _loadFileName,
            true, [this](const DownloadBuffer&) { CountFinished(); });
}

// An empty key makes no file local. A local file counts as no unit, is not requested and is
// reported as present by CheckIsHaveMatchFile.
bool DreyPlayerPreLoadMgr::IsLocalFile(std::string_view fileName) {
    return !LocalFileKey.empty() && runtime::Contains(fileName, LocalFileKey);
}

// The job under the key may be of the other kind, which AddPreLoadInfo also allows for, so the
// kind is compared too.
const DreyPlayerPreLoad* DreyPlayerPreLoadMgr::Find(std::int64_t mailId, bool isHighLight) const {
    const auto found = _preLoadData.find(GetDealMailId(mailId, isHighLight));
    return found != _preLoadData.end() && found->second->IsHighLight() == isHighLight ? found->second.get() : nullptr;
}

void DreyPlayerPreLoadMgr::AddPreLoadInfo(std::int64_t mailId, bool isHighLight, const std::string& fileName,
                                          const std::vector<DreyPlayerModuleExConfig>& playerConf) {
    if (mailId < 1) return;
    const auto key = GetDealMailId(mailId, isHighLight);
    if (const auto held = _preLoadData.find(key);
        held != _preLoadData.end() && held->second->IsHighLight() == isHighLight) {
        auto& job = *held->second;
        const bool running = !job.IsStopLoad() && !job.IsLoadFailed();
        // Only a job that has units, is unfinished and was stopped or has failed starts again. It
        // keeps its first file name and players; those passed now are ignored.
        if (job.LoadFileCount() < 1 || job.IsLoadFinish() || running) return;
        job.OnStartLoad();
        return;
    }
    // Comes before the job starts, because starting the step clears the queue and would abort the
    // job's requests.
    DreyPlayerPreLoadNetMgr::Instance().StartOnceHandler();
    auto job = std::make_shared<DreyPlayerPreLoad>(mailId, isHighLight, fileName, playerConf);
    // A job of the other kind under this key is stopped before it is replaced, or its transfers
    // would stay in the queue.
    if (const auto other = _preLoadData.find(key); other != _preLoadData.end()) other->second->StopPreLoad();
    _preLoadData[key] = job;
    job->OnStartLoad();
}

bool DreyPlayerPreLoadMgr::MailIsInPreLoad(std::int64_t mailId, bool isHighLight) const {
    return Find(mailId, isHighLight) != nullptr;
}

float DreyPlayerPreLoadMgr::MailInPreLoadPro(std::int64_t mailId, bool isHighLight) const {
    const auto* job = Find(mailId, isHighLight);
    if (job) return job->LoadProValue();
    return isHighLight ? 0.0F : FULL_MIN_PRO;
}

bool DreyPlayerPreLoadMgr::MailLoadIsFailed(std::int64_t mailId, bool isHighLight) const {
    const auto* job = Find(mailId, isHighLight);
    return job && job->IsLoadFailed();
}

// Without isRemove the job stays, and AddPreLoadInfo can restart it. When a removal leaves no job,
// the step ends and the queue is emptied; the next new job starts the step again.
void DreyPlayerPreLoadMgr::StopPreLoad(std::int64_t mailId, bool isHighLight, bool isRemove) {
    const auto key = GetDealMailId(mailId, isHighLight);
    const auto held = _preLoadData.find(key);
    if (held != _preLoadData.end() && held->second->IsHighLight() == isHighLight) {
        held->second->StopPreLoad();
        if (!isRemove) return;
        _preLoadData.erase(held);
    } else if (!isRemove) {
        return;
    }
    if (_preLoadData.empty()) {
        auto& queue = DreyPlayerPreLoadNetMgr::Instance();
        queue.ClearOnceHandler();
        queue.ClearOnceData();
    }
}

// Goes by each directory's listing, on disk or packaged. Without directories the answer is true.
bool DreyPlayerPreLoadMgr::MailHaveAllPlayerRes(const std::vector<DreyPlayerModuleExConfig>& playerData) {
    std::vector<std::string> models;
    std::vector<std::string> textures;
    DreyPlayerPreLoad::DirectoriesOf(playerData, models, textures);
    models.insert(models.end(), textures.begin(), textures.end());
    return std::ranges::all_of(models, [](const std::string& directory) {
        return runtime::FileExists(ModelBaseSavePath + ListingFile(directory)) || HasPackagedListing(directory);
    });
}

bool DreyPlayerPreLoadMgr::CheckIsHaveMatchFile(const std::string& fileName) {
    if (fileName.empty()) return false;
    if (IsLocalFile(fileName)) return true;
    return runtime::IsSafeName(fileName) && runtime::FileExists(MatchBaseSavePath + fileName);
}

}  // namespace Game
