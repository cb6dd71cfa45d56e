/*
 * Turns an asset path into a clone and ties the asset's reference to that clone. Start loads the
 * asset and lists the operation, Update clones it once it is loaded, and UpdateObjects later looks
 * through the list for finished operations without a clone and calls Destroy on them.
 */
#include "content/loading/instantiate_object.h"

#include <list>
#include <utility>

#include "content/operations/updater.h"
#include "engine/scene/clone.h"
#include "runtime/immortal.h"

namespace zorn::asset {
namespace {

auto& AllObjects() { return runtime::Immortal<std::list<std::shared_ptr<InstantiateObject>>>(); }

}  // namespace

std::shared_ptr<InstantiateObject> InstantiateObject::InstantiateAsync(std::string assetPath) {
    auto operation = std::make_shared<InstantiateObject>(std::move(assetPath));
    operation->Start();
    return operation;
}

void InstantiateObject::UpdateObjects() {
    auto& all = AllObjects();
    for (auto place = all.begin(); place != all.end() && !Updater::busy();) {
        // A copy, since erasing the entry may drop the last other pointer before Destroy is
        // called.
        const auto object = *place;
        // Also true of a failed or cancelled operation, which has no clone; that is how its asset
        // is given back.
        const bool isOver = object->isDone() && !object->mResult;
        place = isOver ? all.erase(place) : std::next(place);
        if (isOver) object->Destroy();
    }
}

void InstantiateObject::ClearObjects() { AllObjects().clear(); }

void InstantiateObject::Start() {
    Operation::Start();
    mAsset = Asset::LoadAsync(mPath, engine::AssetType::Of<engine::Node>());
    AllObjects().push_back(std::static_pointer_cast<InstantiateObject>(shared_from_this()));
}

void InstantiateObject::Destroy() {
    if (!isDone()) return Finish("User Cancelled");
    engine::DestroyNow(std::exchange(mResult, nullptr));
    // An asset that failed has given its reference back itself.
    if (const auto asset = std::exchange(mAsset, nullptr); asset && asset->error().empty()) asset->Release();
}

void InstantiateObject::Update() {
    if (!mAsset) return Finish("asset == null");
    SetProgress(mAsset->progress());
    if (!mAsset->isDone()) return;
    if (!mAsset->error().empty()) return Finish(mAsset->error());
    const auto original = mAsset->Get<engine::Node>();
    if (!original) return Finish("asset == null");
    mResult = engine::Instantiate(original);
    Finish();
}

}  // namespace zorn::asset
