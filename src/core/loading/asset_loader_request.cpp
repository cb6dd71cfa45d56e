#include "core/loading/asset_loader_request.h"

#include <filesystem>
#include <utility>

#include "runtime/immortal.h"

namespace Zorn::Core {
namespace {

struct RequestPool : ObjectPool<AssetAsyncLoaderRequest> {
    static constexpr int kCapacity = 128;

    RequestPool() : ObjectPool(kCapacity) {}
};

}  // namespace

AssetLoaderRequest::AssetLoaderRequest(std::string rAssetName, bool bIsLoadWithSubAssets)
    : AssetName(std::move(rAssetName)), IsLoadWithSubAssets(bIsLoadWithSubAssets) {}

AssetLoaderRequest::AssetLoaderRequest(std::string rAssetName, engine::SceneMode rSceneMode)
    : AssetName(std::move(rAssetName)), IsScene(true), SceneMode(rSceneMode) {}

engine::AssetObjects AssetLoaderRequest::SubAssets() const {
    return BaseAsset ? BaseAsset->subAssets() : engine::AssetObjects();
}

std::string AssetLoaderRequest::GetSceneName() const { return std::filesystem::path(AssetName).stem(); }

void AssetLoaderRequest::Dispose() {
    if (BaseAsset) BaseAsset->Release();
}

AssetAsyncLoaderRequest::Pointer AssetAsyncLoaderRequest::Allocate(std::shared_ptr<Operation> asyncOperation) {
    auto wrapper = runtime::Immortal<RequestPool>().Allocate();
    wrapper->Init(std::move(asyncOperation));
    return wrapper;
}

void AssetAsyncLoaderRequest::AddCompletionCallback(AsyncLoadCallback callback) {
    AddCompletionCallback([callback = std::move(callback)](const Pointer& wrapper) {
        if (const auto request = wrapper->mRequest; callback) callback(request);
    });
}

void AssetAsyncLoaderRequest::AddCompletionCallback(std::function<void(const Pointer&)> callback) {
    auto& operation = runtime::Require(mAsyncOperation, "The request's operation");
    // The caller need not keep the handle, so the operation does; but only until it completes, as each holds the other.
    const auto held = std::make_shared<Pointer>(shared_from_this());
    operation.CompletionCallback = [&operation, held, earlier = std::move(operation.CompletionCallback),
                                    callback = std::move(callback)](const std::shared_ptr<AssetLoaderRequest>& result) {
        const auto wrapper = std::exchange(*held, nullptr);
        if (earlier) earlier(result);
        if (!wrapper || wrapper->mAsyncOperation.get() != &operation) return;
        wrapper->mRequest = result;
        if (callback) callback(wrapper);
    };
}

void AssetAsyncLoaderRequest::Cancel() {
    if (const auto operation = mAsyncOperation) operation->Cancel();
}

void AssetAsyncLoaderRequest::Dispose() {
    // Pooled twice, it would be handed to two loads at once.
    if (!mAsyncOperation) return;
    const auto self = shared_from_this();
    std::exchange(mAsyncOperation, nullptr)->Operation::Dispose();
    if (mRequest) std::exchange(mRequest, nullptr)->Dispose();
    runtime::Immortal<RequestPool>().Recycle(self, false);
}

}  // namespace Zorn::Core
