/*
 * Readies the version list and its manifests in three steps that share mCopies: Update enters a
 * step only when the requests of the one before are done. The package's list is read first, then a
 * newer downloaded list gets precedence by name, and at last the chosen manifests are registered
 * one by one. One that fails to load is replaced with the package's copy, if there is one, and
 * tried once more, for which mLocal is kept to the end.
 */
#include "content/operations/initialize_versions.h"

#include <algorithm>
#include <unordered_set>

#include "content/download/downloader.h"
#include "content/logger.h"
#include "content/operations/updater.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "content/versions/versions.h"

namespace zorn::asset {

void InitializeVersions::Start() {
    Operation::Start();
    mSavePath = PathManager::GetTemporaryPath(Versions::Filename);
    CopyFromPackage(Versions::Filename, mSavePath);
    mStep = Step::LoadingLocalVersions;
    mFailure.clear();
}

void InitializeVersions::Update() {
    // A step that has no copies to wait for goes on to the next at once, rather than in the next frame.
    while (status() == OperationStatus::Processing && !Updater::busy()) {
        // A copy that failed shows as a missing file when that is read.
        if (!std::ranges::all_of(mCopies, &engine::WebRequest::IsDone)) return;
        mCopies.clear();
        switch (mStep) {
            case Step::LoadingLocalVersions: CopyPackagedManifests(); break;
            case Step::LoadingServerVersions: ChooseManifests(); break;
            case Step::UpdateLoading: RegisterManifests(); break;
        }
    }
}

void InitializeVersions::CopyPackagedManifests() {
    mLocal = BuildVersions::Load(mSavePath);
    for (const auto& entry : mLocal.data) {
        if (!Versions::Exist(&entry)) CopyFromPackage(entry.file, Downloader::GetDownloadDataPath(entry.file));
    }
    mStep = Step::LoadingServerVersions;
}

void InitializeVersions::ChooseManifests() {
    std::unordered_set<std::string> names;
    // The first entry of a name wins, so the order of the calls below decides. If a newer
    // downloaded list has A, with its file present, and the package has A and B, the downloaded A
    // and the packaged B are loaded.
    const auto choose = [&](const BuildVersion& entry) {
        const bool isNew = names.insert(entry.name).second;
        if (isNew) mLoading.push_back({entry});
        return isNew;
    };
    const auto downloaded = BuildVersions::Load(Downloader::GetDownloadDataPath(Versions::Filename));
    if (mLocal.timestamp < downloaded.timestamp) {
        for (const auto& entry : downloaded.data) {
            if (Versions::Exist(&entry) && !choose(entry)) Logger::W("version exist:{0}", entry.name);
        }
    }
    std::ranges::for_each(mLocal.data, choose);
    Versions::ReloadPlayerVersions(&mLocal);
    mStep = Step::UpdateLoading;
    if (mLoading.empty()) RegisterManifests();
}

void InitializeVersions::RegisterManifests() {
    do {
        // A failed manifest does not stop the queue; it is reported here, once the others have
        // been tried.
        if (mLoading.empty()) return Finish(Versions::Manifests().empty() ? "找不到版本文件" : mFailure);
        const auto next = std::move(mLoading.front());
        mLoading.pop_front();
        // A copy begun by FallBack ends the loop, so that Update waits for it before the retry.
        if (!Versions::LoadVersion(next.version)) FallBack(next);
    } while (mCopies.empty() && !Updater::busy());
}

// A failed manifest whose name the package lacks is dropped without setting mFailure; only a
// failed retry sets it.
void InitializeVersions::FallBack(const Pending& failed) {
    const auto packaged = std::ranges::find(mLocal.data, failed.version.name, &BuildVersion::name);
    if (failed.isLastResort) {
        mFailure = runtime::Format("Unable to load version {0}.", failed.version.name);
    } else if (packaged != mLocal.data.end()) {
        CopyFromPackage(packaged->file, Downloader::GetDownloadDataPath(packaged->file));
        mLoading.push_front({*packaged, true});
    }
}

void InitializeVersions::CopyFromPackage(std::string_view file, const std::string& savePath) {
    // An old file left here would pass for the copy if the request failed.
    Utility::DiscardFile(savePath);
    mCopies.emplace_back(PathManager::GetPlayerDataURL(file), engine::WebRequestOptions{.savePath = savePath});
}

}  // namespace zorn::asset
