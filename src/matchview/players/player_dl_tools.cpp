/*
 * Fetches a player's model and texture directories, through the network downloader or from the
 * package, and reports the results through callbacks. Every directory begins with its listing: a
 * model directory goes on to the listed sections it needs, a texture directory to its string table
 * and then to the images named there. All of these go through FetchFile, which hands a
 * continuation the ticket, a success flag and the bytes. A ticket counts as outstanding from
 * Reserve to Release, so follow-up files are reserved before their parent is released. ClearAllDl
 * starts a new pass, which makes the tickets still under way stale.
 */
#include "matchview/players/player_dl_tools.h"

#include <filesystem>

#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "engine/assets/text_asset.h"
#include "matchview/players/download_queue.h"
#include "matchview/players/section_parser.h"
#include "presentation/images/file_load_image.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;

/// The bytes of a packaged text asset, shared with the asset rather than copied.
DownloadBuffer BytesOf(const std::shared_ptr<engine::Object>& asset) {
    const auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    if (!text || text->Bytes().empty()) return nullptr;
    // The aliasing constructor points at the asset's bytes while sharing ownership of the asset,
    // so the asset lives as long as the buffer. The const is cast away only to fit the buffer
    // type: a write through it would change the asset itself.
    return DownloadBuffer(text, const_cast<runtime::Bytes*>(&text->Bytes()));
}

std::string FileName(std::string_view name, bool isTexture) {
    // Images lie in a subdirectory of the player's directory, the JSON sections directly in it.
    // The extension is left to the caller, since packaged assets are addressed without one.
    return isTexture ? runtime::JoinPath(DreyPlayerDLTools::RES_DIR_NAME, name) : std::string(name);
}

// Takes a null buffer too, as a failed fetch delivers. The callers parse whatever arrived and
// treat a null and an empty map alike.
std::shared_ptr<SectionMap> Parse(std::string_view name, const DownloadBuffer& bytes, std::string_view path) {
    return DreyJsonParse::DealByteToDic(name, bytes.get(), path);
}

}  // namespace

// Each player gets a block of 10,000 ids: player 0 starts at 10000, player 3 at 40000 and player 4
// at 50000. The arithmetic is unsigned, so a large player id wraps instead of overflowing a signed
// integer.
DreyPlayerDLTools::DreyPlayerDLTools(std::int32_t playerId)
    : _playerId(playerId), _downLoadId(static_cast<std::uint32_t>(playerId) * 10'000U + 10'000U) {}

// Counts reserved tickets, including those whose entry is null because they have no download
// object, such as packaged loads.
bool DreyPlayerDLTools::NotHaveDownload() const {
    const std::scoped_lock lock(mLock);
    return _downloadDic.empty();
}

std::int32_t DreyPlayerDLTools::DownloadCount() const {
    const std::scoped_lock lock(mLock);
    return static_cast<std::int32_t>(_downloadDic.size());
}

void DreyPlayerDLTools::ClearAllDl() {
    // The entries are moved out under the lock and aborted after it is released, because a
    // completion that runs inside Abort would take the same lock in IsCurrent.
    std::unordered_map<std::int32_t, DownloadPointer> outstanding;
    {
        const std::scoped_lock lock(mLock);
        outstanding.swap(_downloadDic);
        // Ids start over, so player 3 hands out 40000 both before and after a clear. Only the pass
        // number tells the two tickets apart, which is why it must change in the same locked step.
        _downLoadId = static_cast<std::uint32_t>(_playerId) * 10'000U + 10'000U;
        ++mPass;
        mMissing.clear();
    }
    for (const auto& [id, download] : outstanding) {
        // The entry is null for a packaged load, or for a request whose download has not been
        // stored yet.
        if (download) download->Abort(false);
    }
}

DreyPlayerDLTools::Ticket DreyPlayerDLTools::Reserve() {
    const std::scoped_lock lock(mLock);
    const Ticket ticket{static_cast<std::int32_t>(_downLoadId++), mPass};
    // The null entry makes the ticket count at once, before its request exists. FetchFile fills in
    // the download later, if there is one.
    _downloadDic[ticket.id] = nullptr;
    return ticket;
}

bool DreyPlayerDLTools::IsCurrent(const Ticket& ticket) const {
    const std::scoped_lock lock(mLock);
    return ticket.pass == mPass;
}

bool DreyPlayerDLTools::IsKnownMissing(const Ticket& ticket, const std::string& assetName) const {
    const std::scoped_lock lock(mLock);
    // What was found missing holds for one pass only; ClearAllDl empties the set, so the next pass
    // looks again.
    return ticket.pass == mPass && mMissing.contains(assetName);
}

void DreyPlayerDLTools::NoteMissing(const Ticket& ticket, const std::string& assetName) {
    const std::scoped_lock lock(mLock);
    if (ticket.pass == mPass) mMissing.insert(assetName);
}

void DreyPlayerDLTools::Release(const Ticket& ticket) {
    const std::scoped_lock lock(mLock);
    // A stale ticket must not erase anything, as its id may by now belong to a ticket of the new
    // pass. Releasing a ticket twice within its pass does no harm.
    if (ticket.pass == mPass) _downloadDic.erase(ticket.id);
}

std::string DreyPlayerDLTools::GetDownLoadOtherJsonName(std::string_view name) {
    if (runtime::Contains(name, "bone_remap")) return std::string(name) + "_1";
    // The first match wins, so the order of this list matters: "simple_mesh_0" becomes
    // "simple_mesh", while "vertex_buffer_2" matches nothing and keeps its full name.
    for (const std::string_view section : {"edge_mesh", "vertex_format", "simple_mesh", "texture", "hotspot",
                                           "material", "scene_layer", "locator", "collisiontrimesh"}) {
        if (runtime::Contains(name, section)) return std::string(section);
    }
    return std::string(name);
}

bool DreyPlayerDLTools::NeedDownloadFiles(std::string_view name) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"index_buffer", "vertex_buffer", "string_table", "simple_mesh"},
        [&](std::string_view piece) { return runtime::Contains(name, piece); });
}

// Answers through `then`, possibly before this call returns, and leaves the release of the ticket
// to it. An asynchronous answer whose ticket has become stale is dropped without a release, since
// the clear has already emptied the count.
void DreyPlayerDLTools::FetchFile(const Ticket& ticket, const Fetch& fetch, const std::string& fileName, bool isTexture,
                                  Continuation then) {
    const auto path = FileName(fileName, isTexture);
    if (!fetch.isLoadLocal) {
        const auto extension = isTexture ? RES_FILE_END_NAME : JSON_FILE_END_NAME;
        const auto url = fetch.urlPath + "/" + path + std::string(extension);
        const auto savePath = fetch.localPath + "/" + path + std::string(extension);
        const HttpDownCompleteCallBack complete = [tools = weak_from_this(), ticket, then](
                                                      const DownloadPointer&, bool isSuccess, std::int32_t,
                                                      const std::string&, const DownloadBuffer& bytes) {
            // The lock also keeps this object alive while `then` runs, which the continuations
            // rely on because they capture a plain `this`.
            const auto self = tools.lock();
            if (self && self->IsCurrent(ticket)) then(ticket, isSuccess, bytes);
        };
        const auto download = DreyPlayerNetDLMgr::Instance().CreateNetDownload(
            ModelBaseUrl, ticket.id, fetch.isBackBytes, url, savePath, nullptr, complete, fetch.forceDown, true);
        const std::scoped_lock lock(mLock);
        // The request may have been answered inside the call and its ticket released. The entry is
        // therefore looked up and not inserted: putting it back would leave a ticket that nobody
        // releases, and the pass would not run out.
        if (const auto entry = _downloadDic.find(ticket.id); entry != _downloadDic.end() && ticket.pass == mPass)
            entry->second = download;
        return;
    }

    const auto assetName = std::string(BASE_RES_PATH) + fetch.urlPath + "/" + path;
    const auto loader = Zorn::Core::AssetLoader::Instance;
    // A file already found missing in this pass fails at once, without asking the loader again.
    // Without a loader the fetch fails too, but the name is not noted as missing.
    if (!loader || IsKnownMissing(ticket, assetName)) {
        then(ticket, false, nullptr);
        return;
    }
    // Wraps the continuation so that each way of loading below notes a failure. The note is made
    // first, because the continuation may lead to a clear that ends the ticket's pass.
    then = [this, assetName, then = std::move(then)](const Ticket& owner, bool isSuccess, const DownloadBuffer& bytes) {
        if (!isSuccess) NoteMissing(owner, assetName);
        then(owner, isSuccess, bytes);
    };
    if (isTexture) {
        // Textures are read at once, whatever the caller asked.
        auto bytes = FileLoadImage::LoadResTgaAsByte(assetName);
        // An empty image counts as missing, just as an empty text asset does in BytesOf.
        const bool found = bytes && !bytes->empty();
        then(ticket, found, found ? std::make_shared<runtime::Bytes>(std::move(*bytes)) : nullptr);
        return;
    }
    if (!fetch.isAsyncLoad) {
        const auto request = loader->LoadAsset(assetName, Zorn::Core::ResourceType::Default);
        const auto bytes = request ? BytesOf(request->Asset()) : nullptr;
        then(ticket, bytes != nullptr, bytes);
        return;
    }
    // A load that ends inside the call may do so before the loader has taken the callback: it is then called here,
    // once.
    const auto called = std::make_shared<bool>(false);
    const Zorn::Core::AsyncLoadCallback finish = [tools = weak_from_this(), ticket, then, called](
                                                     const std::shared_ptr<Zorn::Core::AssetLoaderRequest>& request) {
        const auto self = tools.lock();
        // The exchange stands first, so the flag is set even when the answer is then dropped, and
        // a second call ends here whatever the ticket's state.
        if (std::exchange(*called, true) || !self || !self->IsCurrent(ticket)) return;
        const auto bytes = request ? BytesOf(request->Asset()) : nullptr;
        then(ticket, bytes != nullptr, bytes);
    };
    const auto handle = loader->LoadAssetAsync(assetName, Zorn::Core::ResourceType::TextAsset, finish);
    if (!handle) {
        // A load that could not start is answered as a failure, so that the continuation still
        // runs and releases the ticket.
        finish(nullptr);
    } else if (handle->IsCompleted() && !*called) {
        finish(std::dynamic_pointer_cast<Zorn::Core::AssetLoaderRequest>(handle->AsyncOperation()));
    }
}

// With valid arguments and no clear in between, the callback comes once for the listing and once
// for each section that is needed. Packaged sections read synchronously arrive before their
// listing. Invalid arguments are only logged, and no callback follows.
void DreyPlayerDLTools::DownloadModelFile(const std::string& urlPath, const std::string& localPath,
                                          ModelInfoCallBack modelInfoCallBack, bool forceDown, bool isBackBytes,
                                          bool isLoadLocal, bool isAsyncLoad) {
    if (urlPath.empty() || localPath.empty() || !modelInfoCallBack) {
        PrintError("DownloadModelFile Set Info Error!");
        return;
    }
    const Fetch fetch{urlPath, localPath, forceDown, isBackBytes, isLoadLocal, isAsyncLoad};
    FetchFile(Reserve(), fetch, std::string(ALL_TYPE_CONTAINS_NAME), false,
              [this, fetch, callback = std::move(modelInfoCallBack)](const Ticket& ticket, bool isSuccess,
                                                                     const DownloadBuffer& bytes) {
                  const auto listing = Parse(ALL_TYPE_CONTAINS_NAME, bytes, fetch.localPath);
                  if (!listing || listing->Empty()) {
                      // A packaged directory may lack its listing: that is no failure, it has nothing to give.
                      Release(ticket);
                      // From the network, a missing or empty listing is reported as a failure,
                      // even if the request itself succeeded.
                      callback(fetch.isLoadLocal, nullptr, std::nullopt, fetch.isLoadLocal);
                      return;
                  }
                  DownloadModelOther(fetch, listing, callback);
                  // Only now, with its sections counted, does the listing stop counting.
                  Release(ticket);
                  callback(isSuccess || fetch.isLoadLocal, listing, std::nullopt, fetch.isLoadLocal);
              });
}

void DreyPlayerDLTools::DownloadModelOther(const Fetch& fetch, const std::shared_ptr<SectionMap>& allType,
                                           const ModelInfoCallBack& callback) {
    for (auto& entry : allType->Records<AllTypeJsonData>()) {
        // The job receives the listing with the names under which its sections are fetched.
        entry.type_name = GetDownLoadOtherJsonName(entry.type_name);
        // Sections passed over here reach the caller only as entries of the listing. Two entries
        // may map to one name, as "simple_mesh_0" and "simple_mesh_1" do; each is then fetched
        // under its own ticket.
        if (!NeedDownloadFiles(entry.type_name)) continue;
        const auto& name = entry.type_name;
        // The name comes from the listing and becomes part of a path. A rejected one takes no
        // ticket, and since the listing still counts, this callback does not find the pass empty.
        if (!runtime::IsSafeName(name)) {
            callback(false, nullptr, std::nullopt, fetch.isLoadLocal);
            continue;
        }
        FetchFile(Reserve(), fetch, name, false,
                  [this, fetch, name, callback](const Ticket& ticket, bool isSuccess, const DownloadBuffer& bytes) {
                      auto records = Parse(name, bytes, fetch.localPath + "/" + name);
                      // Released before the callback, so that the last callback of a pass finds
                      // nothing outstanding.
                      Release(ticket);
                      if (records && !records->Empty()) {
                          callback(true, nullptr, NamedSection{name, std::move(records)}, fetch.isLoadLocal);
                      } else {
                          // A downloaded file without records keeps the success flag of its
                          // request, while a packaged one counts as failed.
                          callback(!fetch.isLoadLocal && isSuccess, nullptr, std::nullopt, fetch.isLoadLocal);
                      }
                  });
    }
}

void DreyPlayerDLTools::DownloadResFile(const std::string& urlPath, const std::string& localPath,
                                        ResInfoCallBack resInfoCallBack, bool forceDown, bool isBackBytes,
                                        bool isLoadLocal, bool isAsyncLoad) {
    if (urlPath.empty() || localPath.empty() || !resInfoCallBack) {
        PrintError("DownloadResFile Set Info Error!");
        return;
    }
    const Fetch fetch{urlPath, localPath, forceDown, isBackBytes, isLoadLocal, isAsyncLoad};
    FetchFile(Reserve(), fetch, std::string(ALL_TYPE_CONTAINS_NAME), false,
              [this, fetch, callback = std::move(resInfoCallBack)](const Ticket& ticket, bool isSuccess,
                                                                   const DownloadBuffer& bytes) {
                  const auto listing = Parse(ALL_TYPE_CONTAINS_NAME, bytes, fetch.localPath);
                  if (!listing || listing->Empty()) {
                      Release(ticket);
                      callback(!fetch.isLoadLocal && isSuccess, std::nullopt, fetch.isLoadLocal);
                      return;
                  }
                  std::string tableName;
                  for (const auto& entry : listing->Records<AllTypeJsonData>()) {
                      // Only the first string table of the listing is used. Without one the name
                      // stays empty, and the next step reports the failure and releases the
                      // listing.
                      if (runtime::Contains(entry.type_name, STRING_TABLE_CONTAINS)) {
                          tableName = entry.type_name;
                          break;
                      }
                  }
                  DownloadResStringTable(ticket, fetch, tableName, callback);
              });
}

// Takes over the listing's ticket, and must release it on every path.
void DreyPlayerDLTools::DownloadResStringTable(const Ticket& listing, const Fetch& fetch, const std::string& tableName,
                                               const ResInfoCallBack& callback) {
    if (tableName.empty() || !runtime::IsSafeName(tableName)) {
        Release(listing);
        callback(false, std::nullopt, fetch.isLoadLocal);
        return;
    }
    // The table is counted before the listing stops counting, so that no check in between finds nothing outstanding.
    const auto table = Reserve();
    Release(listing);
    FetchFile(table, fetch, tableName, false,
              [this, fetch, tableName, callback](const Ticket& ticket, bool isSuccess, const DownloadBuffer& bytes) {
                  const auto records = Parse(tableName, bytes, fetch.localPath + "/" + tableName);
                  if (!records || records->Empty()) {
                      Release(ticket);
                      callback(!fetch.isLoadLocal && isSuccess, std::nullopt, fetch.isLoadLocal);
                      return;
                  }
                  DownloadResTag(ticket, fetch, records, callback);
              });
}

void DreyPlayerDLTools::DownloadResTag(const Ticket& table, const Fetch& fetch, const SectionPointer& records,
                                       const ResInfoCallBack& callback) {
    std::vector<std::string> names;
    for (const auto& entry : records->Records<StringTableJsonData>()) {
        if (runtime::IsSafeName(entry.res_name)) {
            names.push_back(entry.res_name);
        } else if (!fetch.isLoadLocal) {
            // A rejected name is reported one by one only for the network; a packaged one is
            // passed over silently. The table still counts during these callbacks.
            callback(false, NamedTexture{entry.res_name, nullptr}, false);
        }
    }
    if (fetch.isLoadLocal) {
        // Packaged textures are read at once and missing ones give no callback: they are gathered first, so that the
        // table stops counting just before the last callback.
        std::vector<NamedTexture> found;
        for (const auto& name : names) {
            // Capturing `found` by reference holds only because a packaged texture is answered
            // before FetchFile returns.
            FetchFile(Reserve(), fetch, name, true,
                      [this, &found, name](const Ticket& ticket, bool isSuccess, const DownloadBuffer& bytes) {
                          Release(ticket);
                          if (isSuccess) found.push_back({name, bytes});
                      });
        }
        if (found.empty()) {
            // Every image of the directory is missing: the job still hears of it once.
            Release(table);
            callback(false, std::nullopt, true);
            return;
        }
        // With five names of which two are missing, the first two images found are delivered while
        // the table still counts, and the third after its release, when this directory has nothing
        // outstanding. The list is not empty here, so back() is valid.
        for (std::size_t i = 0; i + 1 < found.size(); ++i) callback(true, std::move(found[i]), true);
        Release(table);
        callback(true, std::move(found.back()), true);
        return;
    }

    std::error_code ignored;
    // Images are saved into this subdirectory, so it is created before the first request. The
    // error code keeps a file system failure from throwing.
    std::filesystem::create_directories(fetch.localPath + "/" + std::string(RES_DIR_NAME), ignored);
    // All are counted before any is requested, since a request may be answered inside the call.
    std::vector<Ticket> tickets;
    tickets.reserve(names.size());
    // With three names the count for this directory goes from 1 to 4, drops to 3 when the table is
    // released, and reaches 0 with the last image.
    for (std::size_t i = 0; i < names.size(); ++i) tickets.push_back(Reserve());
    Release(table);
    // Names rejected above were reported while the table still counted, so one more callback is
    // needed after its release for the caller to see that nothing is left.
    if (names.empty()) {
        callback(false, std::nullopt, false);
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        FetchFile(tickets[i], fetch, names[i], true,
                  [this, name = names[i], callback](const Ticket& ticket, bool isSuccess, const DownloadBuffer& bytes) {
                      Release(ticket);
                      // A failed image still carries its name, so the caller can tell which one is
                      // lacking.
                      callback(isSuccess, NamedTexture{name, bytes}, false);
                  });
    }
}

}  // namespace Game
