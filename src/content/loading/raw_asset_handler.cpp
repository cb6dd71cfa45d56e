/*
 * Fetches one file by web request and, if a manifest entry is given, has its size and hash
 * checked. Init makes the request, and Update copies its outcome into the fields that the owner
 * polls.
 */
#include "content/loading/raw_asset_handler.h"

#include <utility>

#include "content/utility.h"
#include "runtime/format.h"

namespace zorn::asset {
namespace {

void Verify(std::int64_t size, const std::string& hash, const runtime::File& file) {
    // Compares by value even if the types differ in sign. The length comes first, which spares
    // hashing a file of the wrong size.
    if (std::cmp_not_equal(file.Size(), size)) {
        throw runtime::IoError(runtime::Format("Download lenght {0} mismatch to {1}", file.Size(), size));
    }
    if (const auto actual = Utility::ComputeHash(file); actual != hash) {
        throw runtime::IoError("Download hash " + actual + " mismatch to " + hash);
    }
}

}  // namespace

void RawAssetHandler::Init() {
    engine::WebRequestOptions options{.savePath = savePath};
    if (expected) {
        options.sizeLimit = expected->size;
        options.verify = std::bind_front(Verify, expected->size, expected->hash);
    }
    mRequest.emplace(url, std::move(options));
}

void RawAssetHandler::LoadImmediate() {
    if (mRequest) mRequest->Wait();
    Update();
}

void RawAssetHandler::Update() {
    // Without a request it counts as done with an error, so that its owner does not poll for ever.
    mDone = !mRequest || mRequest->IsDone();
    if (mDone) error = mRequest ? mRequest->Error() : "_request == null";
}

}  // namespace zorn::asset
