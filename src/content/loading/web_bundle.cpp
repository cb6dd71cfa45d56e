/*
 * Downloads a bundle into memory and opens it from there. OnLoad creates the request, OnUpdate
 * polls it, and LoadImmediate finishes the load for both the blocking and the polled path.
 */
#include "content/loading/web_bundle.h"

#include "content/utility.h"
#include "content/versions/encrypted_header.h"
#include "content/versions/versions.h"

namespace zorn::asset {

void WebBundle::InitializeOnLoad() {
    if (Utility::IsWebPlayer()) customLoader += CustomLoader;
}

std::shared_ptr<Bundle> WebBundle::CustomLoader(const std::string& url, const ManifestBundlePtr& info) {
    return std::make_shared<WebBundle>(url, info);
}

void WebBundle::LoadImmediate() {
    // mRequest is empty once the bundle has been opened or has failed, so a second call must stop
    // here.
    if (isDone()) return;
    mRequest->Wait();
    if (const auto error = mRequest->Error(); !error.empty()) {
        Finish(error);
    } else {
        const auto file = mRequest->Data();
        OnLoaded(engine::AssetBundle::OpenFromMemory({file.begin(), file.end()}, OffsetIn(file)));
    }
    mRequest.reset();
}

void WebBundle::OnUpdate() {
    SetProgress(mRequest->Progress());
    if (mRequest->IsDone()) LoadImmediate();
}

std::uint64_t WebBundle::OffsetIn(runtime::ByteView file) const {
    if (!Versions::IsEncrypted(*info)) return 0;
    if (const auto* location = Versions::GetAssetLocation(info->nameWithAppendHash)) return location->offset;
    const auto header = EncryptedHeader::Read(file);
    // Without a readable header the offset is the file's length, which leaves no content to open.
    return header ? header->offset : file.size();
}

}  // namespace zorn::asset
