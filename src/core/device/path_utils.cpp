/*
 * Joins strings into paths and URLs without touching the disk. Initialize has to run before
 * GetPlayerDataUrl, which would otherwise put an empty prefix before the path.
 */
#include "core/device/path_utils.h"

#include "engine/device/application.h"
#include "runtime/format.h"

namespace Game {

void PathUtils::Initialize() {
    switch (engine::Application().platform) {
        case engine::Platform::MacOs:
        case engine::Platform::IPhone: LocalProtocol = "file://"; break;
        case engine::Platform::Windows: LocalProtocol = "file:///"; break;
        default: LocalProtocol.clear(); break;
    }
}

std::string PathUtils::GetPlayerDataUrl(std::string_view fileName) {
    return runtime::Format("{0}{1}/{2}", LocalProtocol, engine::Application().persistentDataPath, fileName);
}

std::string PathUtils::GetLocalDataUrl(std::string_view relativePath) {
    return runtime::Format("{0}{1}", "file://", relativePath);
}

std::string PathUtils::GetPlayerDataPath(std::string_view path) {
    return runtime::Format("{0}/{1}", engine::Application().persistentDataPath, path);
}

}  // namespace Game
