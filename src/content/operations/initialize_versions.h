#pragma once

#include <deque>
#include <list>
#include <string>

#include "content/operations/operation.h"
#include "content/versions/build_versions.h"
#include "engine/net/web_request.h"

namespace zorn::asset {

/// The start-up: copies the package's manifests into the download folder, prefers those of a newer version that an
/// update left there, and registers them. It fails if there are none, or if one of the package's cannot be read.
class InitializeVersions : public Operation {
public:
    void Start() override;

private:
    enum class Step { LoadingLocalVersions, LoadingServerVersions, UpdateLoading };

    struct Pending {
        BuildVersion version;
        /// It was copied from the package after a failure, so there is nothing left to try.
        bool isLastResort = false;
    };

    void Update() override;
    void CopyPackagedManifests();
    void ChooseManifests();
    void RegisterManifests();
    void FallBack(const Pending& failed);
    void CopyFromPackage(std::string_view file, const std::string& savePath);

    Step mStep = Step::LoadingLocalVersions;
    std::list<engine::WebRequest> mCopies;
    std::string mSavePath;
    BuildVersions mLocal;
    std::deque<Pending> mLoading;
    std::string mFailure;
};

}  // namespace zorn::asset
