#include <array>
#include <string>
#include <string_view>

#include "engine/assets/asset_kinds.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/register_types.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/font.h"
#include "runtime/files.h"
#include "runtime/json.h"
#include "support/scratch_folder.h"
#include "support/target.h"

namespace {

/// The pictures that the corpus's real files name, in a package of the fuzzing's own, so that their references
/// resolve and what follows a reference is read too: an atlas's sprites, a material's values.
void ShipTheirPictures() {
    const std::string resources = ScratchFolder("asset_files").string() + "/Resources/";
    engine::Application().packagePath = ScratchFolder("asset_files").string();
    const auto small = engine::EncodePng(engine::Bitmap(16, 16));
    for (const char* path :
         {"Assets/Game/GameAsset/Effects/Textures/Spark.png", "Assets/Game/GameAsset/UI/Common/Ball.png",
          "Assets/Game/GameAsset/UI/Common/Button.png", "Assets/Game/GameAsset/UI/Loading/Background.png"}) {
        runtime::ReplaceFile(resources + path, small);
    }
    runtime::ReplaceFile(resources + "Assets/Game/GameAsset/UI/Icons/Icons.png",
                         engine::EncodePng(engine::Bitmap(384, 96)));
}

void DrawSomeGlyphs(engine::Font& font) {
    for (const char32_t character : {U'Z', U'o', U'g', U' ', U'\u00e9', U'\u7403'}) {
        for (const auto style : {engine::FontStyle::Normal, engine::FontStyle::BoldItalic}) {
            (void)font.Advance(character, 20, style);
            (void)font.GlyphOf(character, 20, style);
        }
    }
    (void)font.GlyphOf(U'Z', engine::Font::kLargestGlyph + 1, engine::FontStyle::Normal);
}

}  // namespace

// The first byte picks the kind of file by its extension, and the rest is the file. It is decoded and built as a load
// does it, or opened as the one scene; references to other files find the pictures that the corpus names and the
// built-in shaders, no others. A frame then
// lets go of what was destroyed.
void Fuzz(runtime::ByteView input) {
    static const bool registered = (engine::RegisterTypes(), ShipTheirPictures(), true);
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
            // A font reads its outlines only as text asks for them.
            for (const auto& object : objects) {
                if (const auto font = std::dynamic_pointer_cast<engine::Font>(object)) DrawSomeGlyphs(*font);
            }
        }
    } catch (const runtime::Json::exception&) {
        // The kinds in JSON let the JSON library's own refusals through, which the load logs as it logs ours.
    } catch (const runtime::Error&) {
        engine::RunFrame();
        throw;
    }
    engine::RunFrame();
}
