#include <array>
#include <string>
#include <string_view>

#include "engine/assets/asset_kinds.h"
#include "engine/loop/loop.h"
#include "engine/register_types.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/font.h"
#include "runtime/json.h"
#include "support/shipped_assets.h"
#include "support/target.h"

namespace {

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
// does it, or opened as the one scene; references to other files find what the corpus's files refer to and the
// built-in shaders, no others. A frame then lets go of what was destroyed.
void Fuzz(runtime::ByteView input) {
    static const bool registered = (engine::RegisterTypes(), ShipWhatTheSeedsReferTo(), true);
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
            (void)engine::LoadScene({.fileName = path,
                                     .text = runtime::AsText(file),
                                     .resolveAsset = [](const std::string& name) { return engine::FindAsset(name); }},
                                    engine::SceneMode::Single);
        } else {
            const auto objects = engine::DecoderFor(path)({path, runtime::Bytes(file.begin(), file.end())})();
            // A font reads its outlines only as text asks for them.
            for (const auto& object : objects) {
                if (const auto font = std::dynamic_pointer_cast<engine::Font>(object)) DrawSomeGlyphs(*font);
            }
        }
    } catch (const runtime::Json::exception& error) {
        // The kinds in JSON let the JSON library's own refusals through, which the load logs as it logs ours.
        engine::RunFrame();
        throw runtime::FormatError(error.what());
    } catch (const runtime::Error&) {
        engine::RunFrame();
        throw;
    }
    engine::RunFrame();
}
