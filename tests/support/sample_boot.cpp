/*
 * Copies the sample's package over the application's, serves the sample's Android client folder,
 * and writes a remote configuration whose three addresses are all the given server's.
 */
#include "support/sample_boot.h"

#include "engine/device/application.h"
#include "runtime/files.h"

namespace support {

void StageSampleBoot(LoopbackServer& server, const std::filesystem::path& sampleContent) {
    namespace fs = std::filesystem;
    const auto& application = engine::Application();
    fs::copy(sampleContent / "package", application.packagePath,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    server.ServeFolder("/Client/Android/", sampleContent / "server/Client/Android");
    const auto base = server.Url("");
    // Written after the copy, which overwrites existing files and could otherwise put a packaged
    // configuration back in its place.
    runtime::ReplaceFile(fs::path(application.streamingAssetsPath) / "Config/RemoteCfg.json",
                         R"({"LumoOnline": {"Login": ")" + base + R"(", "AssetsCDN": ")" + base +
                             R"(", "AssetsOSS": ")" + base + R"("}})");
}

}  // namespace support
