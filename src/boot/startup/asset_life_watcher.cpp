/*
 * Sends a destroyed node's single release down one of three paths, chosen by ResType. Each path
 * does nothing when what it would release is absent.
 */
#include "boot/startup/asset_life_watcher.h"

#include "core/loading/asset_loader.h"
#include "presentation/effects/particle_instance.h"
#include "presentation/ui/ui_atlas_manager.h"

namespace Game {

void AssetLifeWatcher::ReleaseRes() {
    switch (ResType) {
        case Zorn::Core::ResourceType::UI: ReleaseUiAtlas(); break;
        case Zorn::Core::ResourceType::Particle: ReleaseParticleObj(); break;
        default: ReleaseOthers(); break;
    }
}

void AssetLifeWatcher::ReleaseUiAtlas() {
    // The atlas is looked up by the node's name at this moment, so a node renamed during its life
    // would look up a different atlas.
    const auto path = UIAtlasManager::Instance().GetAtlasFullPath(GetNode().Name());
    if (path && !path->empty() && Zorn::Core::AssetLoader::Instance) {
        Zorn::Core::AssetLoader::Instance->UnloadAsset(*path);
    }
}

void AssetLifeWatcher::ReleaseParticleObj() {
    if (!GameObj) return;
    if (const auto instance = GameObj->GetComponent<ParticleInstance>()) instance->UnLoadRes();
}

void AssetLifeWatcher::ReleaseOthers() {
    // The field is emptied before Release runs, so a repeated call finds null.
    if (const auto asset = std::exchange(AssetLoadableObj, nullptr)) asset->Release();
}

}  // namespace Game
