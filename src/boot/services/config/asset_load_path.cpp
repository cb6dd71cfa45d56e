/*
 * Derives the path strings from the installed package's location; they start out empty until
 * InitPath runs.
 */
#include "boot/services/config/asset_load_path.h"

#include "engine/device/application.h"

namespace Game {

void AssetLoadPath::InitPath() {
    const auto& package = engine::Application().packagePath;
    // A package at "/a.apk" makes PathStreaming "/a.apk!/assets".
    PathStreaming = package + "!/assets";
    PathStreamingURL = "jar:file://" + package + "/assets/";
    PathPersistentDataPathURL.clear();
    PathPersistentDataPath.clear();
    PathConfig = "conf";
}

}  // namespace Game
