/*
 * Stands in for the asset loader with objects held in a map. A load, at once or after some frames,
 * wraps the named object in a request, and Instantiate clones the node found in such a request.
 * Two counts are kept by name: loads begun, and copies still alive. The second is shared with a
 * component on the copies, which lowers it when a copy is destroyed.
 */
#include "asset_shelf.h"

#include "content/loading/asset.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/clone.h"

namespace support {
namespace {

/// An asset that is loaded from the start.
class HeldAsset final : public zorn::asset::Asset {
public:
    HeldAsset(const std::string& name, std::shared_ptr<engine::Object> object) {
        pathOrURL = name;
        OnLoaded({std::move(object)});
    }
};

/// Counts the objects that hold an asset of the shelf.
class Holder final : public engine::Component {
public:
    // Weak, so a copy that outlives the shelf finds no counts and leaves them alone.
    std::weak_ptr<std::map<std::string, int>> holders;
    std::string name;

protected:
    void OnDestroyed() override {
        if (const auto counts = holders.lock()) --(*counts)[name];
    }
};

// The pointers are taken by value because the coroutine goes on after its caller has returned.
// With 0 frames it never waits and completes as soon as it is run.
engine::Routine Arrive(std::shared_ptr<Zorn::Core::AssetLoaderRequest> request,
                       std::shared_ptr<Zorn::Core::AssetLoaderRequest> filled, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await engine::NextFrame();
    // Filled in before the result is set, so whoever waits for the completion finds the asset
    // there.
    request->BaseAsset = filled->BaseAsset;
    request->SetResult(request);
}

}  // namespace

std::shared_ptr<AssetShelf> AssetShelf::Install() {
    auto shelf = std::make_shared<AssetShelf>();
    Zorn::Core::AssetLoader::Instance = shelf;
    return shelf;
}

AssetShelf::~AssetShelf() {
    // A template in no scene owns itself until it is destroyed.
    for (const auto& [name, object] : mObjects) {
        // Null for objects that are not nodes, such as skeleton data; those are simply released
        // with the map.
        auto* node = dynamic_cast<engine::Node*>(object.get());
        if (node && !node->Parent() && !node->GetScene()) engine::DestroyNow(engine::Ref<engine::Node>(node));
    }
    // Released only after the templates were destroyed, and before the engine clears away what was
    // destroyed.
    mObjects.clear();
    engine::detail::CollectDestroyed();
}

// A second object under the same name replaces the first for later loads.
void AssetShelf::Put(const std::string& name, std::shared_ptr<engine::Object> object) {
    mObjects[name] = std::move(object);
}

void AssetShelf::PutTemplate(const std::string& name) {
    // Detached nodes belong to no scene, so the template itself is not part of what a test shows.
    const auto effect = engine::Node::CreateDetached(name);
    const auto sparks = engine::Node::CreateDetached("Sparks");
    sparks->SetParent(effect);
    sparks->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    sparks->AddComponent<engine::ParticleRenderer>();
    // Shares the ownership that the node already has; a new shared pointer made from the raw one
    // would delete it twice.
    Put(name, std::static_pointer_cast<engine::Object>(effect->shared_from_this()));
}

// Looks the name up without adding it, so asking about an unknown name gives 0 and changes
// nothing.
int AssetShelf::Loads(const std::string& name) const {
    const auto found = mLoads.find(name);
    return found == mLoads.end() ? 0 : found->second;
}

int AssetShelf::Holders(const std::string& name) const {
    const auto found = mHolders->find(name);
    return found == mHolders->end() ? 0 : found->second;
}

// Makes a new request on every call around the same shelf object. An unknown name leaves BaseAsset
// empty.
AssetShelf::Load AssetShelf::Filled(const std::string& name) const {
    auto request = std::make_shared<Zorn::Core::AssetLoaderRequest>(name, false);
    if (const auto found = mObjects.find(name); found != mObjects.end()) {
        request->BaseAsset = std::make_shared<HeldAsset>(name, found->second);
    }
    return request;
}

// Does nothing: objects stay on the shelf until they are replaced or the shelf goes.
void AssetShelf::UnloadAsset(const std::string& /*rAssetPath*/) {}

AssetShelf::AsyncLoad AssetShelf::LoadAssetAsync(const std::string& rAssetName,
                                                 Zorn::Core::ResourceType /*resourceType*/,
                                                 Zorn::Core::AsyncLoadCallback callback) {
    // Counted when the load begins, also for a name that is not on the shelf.
    ++mLoads[rAssetName];
    auto request = std::make_shared<Zorn::Core::AssetLoaderRequest>(rAssetName, false);
    auto handle = Zorn::Core::AssetAsyncLoaderRequest::Allocate(request);
    // Attached before Start, because with framesToLoad at 0 the load completes inside Start.
    if (callback) handle->AddCompletionCallback(std::move(callback));
    // The object is looked up now and not on arrival, so a Put during the waiting frames does not
    // affect this load.
    request->Start(Arrive(request, Filled(rAssetName), framesToLoad));
    return handle;
}

// Counts and completes like a plain load; the empty callback is skipped there.
AssetShelf::AsyncLoad AssetShelf::LoadAssetWithSubAssetsAsync(const std::string& rAssetName) {
    return LoadAssetAsync(rAssetName, Zorn::Core::ResourceType::Default, {});
}

AssetShelf::AsyncLoad AssetShelf::LoadSceneAsync(const std::string& rAssetName, engine::SceneMode /*mode*/) {
    return LoadAssetAsync(rAssetName, Zorn::Core::ResourceType::Scene, {});
}

// Answers at once, whatever framesToLoad says, and adds to the same count as the asynchronous
// loads.
AssetShelf::Load AssetShelf::LoadAsset(const std::string& rAssetName, Zorn::Core::ResourceType /*resourceType*/) {
    ++mLoads[rAssetName];
    return Filled(rAssetName);
}

AssetShelf::Load AssetShelf::LoadAssetWithSubAssets(const std::string& rAssetName) {
    return LoadAsset(rAssetName, Zorn::Core::ResourceType::Default);
}

AssetShelf::Load AssetShelf::LoadScene(const std::string& rAssetName, engine::SceneMode /*mode*/) {
    return LoadAsset(rAssetName, Zorn::Core::ResourceType::Scene);
}

engine::Ref<engine::Node> AssetShelf::Instantiate(const Load& assetLoaderRequest, engine::Ref<engine::Node> parent,
                                                  bool /*worldPositionStays*/) {
    const auto original = assetLoaderRequest ? assetLoaderRequest->ConvertTo<engine::Node>() : nullptr;
    // No request, or one without a node, gives an empty reference, and no holder is counted.
    if (!original) return {};
    const auto copy = engine::Instantiate(engine::Ref<engine::Node>(original), parent);
    const auto holder = copy->AddComponent<Holder>();
    holder->holders = mHolders;
    holder->name = assetLoaderRequest->AssetName;
    // Paired with the decrement in Holder::OnDestroyed; both use the name kept in the component.
    ++(*mHolders)[holder->name];
    return copy;
}

engine::Ref<engine::Node> AssetShelf::Instantiate(const Load& assetLoaderRequest, const engine::Vector3& position,
                                                  const engine::Quaternion& rotation,
                                                  engine::Ref<engine::Node> parent) {
    // The parent is set first and the placement after it; a failed copy is returned empty without
    // being placed.
    const auto copy = Instantiate(assetLoaderRequest, parent, false);
    if (copy) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    return copy;
}

}  // namespace support
