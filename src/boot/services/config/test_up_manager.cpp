#include "boot/services/config/test_up_manager.h"

#include "boot/services/config/launch_keys.h"
#include "core/utility/log.h"
#include "engine/device/application.h"
#include "runtime/files.h"
#include "runtime/json.h"

namespace Game {

void TestUpManager::OnStarted() {
    const runtime::Json document{{"zh_cn", LaunchKeys::BuiltInTexts()}};
    const auto path = runtime::JoinPath(engine::Application().streamingAssetsPath, LaunchKeys::LocalFileName);
    try {
        runtime::ReplaceFile(path, document.dump());
    } catch (const runtime::IoError& error) {
        Zorn::Core::Utility::Log::PrintError(runtime::Value(std::string(error.what())));
    }
}

}  // namespace Game
