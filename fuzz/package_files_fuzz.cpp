#include <filesystem>
#include <string>

#include "boot/services/config/launch_keys.h"
#include "boot/services/config/remote_cfg.h"
#include "boot/services/quality/quality_config.h"
#include "boot/services/settings/system_setting.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "runtime/files.h"
#include "support/scratch_folder.h"
#include "support/target.h"

// The first byte picks the file of the package that the rest is: the endpoints and the launch texts, read from the
// streaming folder as at boot, or the quality tiers, the known processors and chips, or the system settings.
void Fuzz(runtime::ByteView input) {
    if (input.empty()) return;
    const auto& folder = ScratchFolder("package");
    const auto file = input.subspan(1);
    const auto text = runtime::AsText(file);
    switch (input[0] % 5) {
        case 0:
        case 1: {
            const bool endpoints = input[0] % 5 == 0;
            engine::Application().streamingAssetsPath = folder.string();
            runtime::ReplaceFile(folder / (endpoints ? Game::RemoteCfg::kFileName : Game::LaunchKeys::LocalFileName),
                                 file);
            auto loading = endpoints ? Game::RemoteCfg::Initialize() : Game::LaunchKeys::Initialize();
            engine::RunFrame();
            for (int index = -1; index < 4; ++index) (void)Game::LaunchKeys::GetLocalText(index);
            break;
        }
        case 2: (void)Game::ConfQuality::Parse(text); break;
        case 3: (void)Game::ConfHardWareConfig::Parse(text); break;
        default: (void)Game::ConfSystemSetting::Parse(text); break;
    }
}
