#include "boot/services/config/remote_cfg.h"

#include "core/utility/file_loader.h"
#include "core/utility/log.h"
#include "runtime/json.h"

namespace Game {
namespace {

RemoteCfgData ParseEntry(const std::string& text) {
    const auto document = runtime::ParseJson(text);
    if (!document.is_object()) throw runtime::FormatError("The endpoint configuration is no JSON object.");
    const auto entry = document.find(RemoteCfg::kEnvironment);
    // A null entry is as good as none; taking it would leave the boot waiting for endpoints for ever.
    if (entry == document.end() || entry->is_null())
        throw runtime::KeyError(std::string("The endpoint configuration has no entry ") + RemoteCfg::kEnvironment +
                                ".");
    if (!entry->is_object()) throw runtime::FormatError("The endpoint entry is no JSON object.");
    const auto member = [&](const char* name) {
        const auto found = entry->find(name);
        if (found == entry->end() || found->is_null()) return std::string();
        if (!found->is_string()) throw runtime::FormatError(std::string("The endpoint ") + name + " is no text.");
        return found->get<std::string>();
    };
    return {.Login = member("Login"), .AssetsCDN = member("AssetsCDN"), .AssetsOSS = member("AssetsOSS")};
}

}  // namespace

RemoteCfgData RemoteCfg::Fallback() {
    return {.Login = "https://login.quillgame.com:8801",
            .AssetsCDN = "https://zorn-assets.oss.quillgame.com/cdn-file",
            .AssetsOSS = "https://zorn-assets.oss.quillgame.com/oss-file"};
}

runtime::Task<> RemoteCfg::Initialize() {
    try {
        const auto text = co_await Zorn::Core::Utility::FileLoader::LoadStreamingTextFile(kFileName);
        _data = ParseEntry(text);
    } catch (const std::exception& error) {
        _data = Fallback();
        Zorn::Core::Utility::Log::PrintException(error);
    }
}

}  // namespace Game
