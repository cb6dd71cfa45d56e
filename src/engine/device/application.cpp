/*
 * Derives the four paths of ApplicationFacts from a package folder and a data folder, and keeps
 * the one instance that all callers of Application share.
 */
#include "engine/device/application.h"

#include "runtime/files.h"
#include "runtime/immortal.h"

namespace engine {

void ApplicationFacts::SetFolders(const std::string& package, const std::string& data) {
    packagePath = package;
    streamingAssetsPath = runtime::JoinPath(package, "Streaming");
    persistentDataPath = data;
    temporaryCachePath = runtime::JoinPath(data, "Cache");
}

ApplicationFacts& Application() { return runtime::Immortal<ApplicationFacts>(); }

}  // namespace engine
