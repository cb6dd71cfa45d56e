#include <array>
#include <string>
#include <string_view>

#include "engine/assets/asset_kinds.h"
#include "engine/loop/loop.h"
#include "engine/register_types.h"
#include "engine/scene/scene_file.h"
#include "runtime/json.h"
#include "support/target.h"

// The first byte picks the kind of file by its extension, and the rest is the file. It is decoded and built as a load
// does it, or opened as the one scene; references to other files find none, only the built-in shaders. A frame then
// lets go of what was destroyed.
void Fuzz(runtime::ByteView input) {
    static const bool registered = (engine::RegisterTypes(), true);
    (void)registered;
    constexpr std::array<std::string_view, 17> kExtensions = {
        ".png",   ".cubemap", ".mesh",       ".rendertexture", ".atlas",    ".material", ".shader", ".ttf",  ".prefab",
        ".asset", ".anim",    ".controller", ".sequence",      ".skeleton", ".wav",      ".ogg",    ".scene"};
    if (input.empty()) return;
    const auto extension = kExtensions[input[0] % kExtensions.size()];
    const auto file = input.subspan(1);
    const std::string path = std::string("Fuzz/file").append(extension);
    try {
        if (extension == ".scene") {
            (void)engine::LoadScene({.fileName = path, .text = runtime::AsText(file), .resolveAsset = {}},
                                    engine::SceneMode::Single);
        } else {
            const auto objects = engine::DecoderFor(path)({path, runtime::Bytes(file.begin(), file.end())})();
            (void)objects;
        }
    } catch (const runtime::Json::exception&) {
        // The kinds in JSON let the JSON library's own refusals through, which the load logs as it logs ours.
    } catch (const runtime::Error&) {
        engine::RunFrame();
        throw;
    }
    engine::RunFrame();
}
