#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/text_asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "matchview/players/download_queue.h"
#include "matchview/players/lod1_materials.h"
#include "matchview/players/player_dl_res.h"
#include "matchview/players/player_dl_tools.h"
#include "matchview/players/player_shaders.h"
#include "matchview/players/section_parser.h"
#include "matchview_fixture.h"
#include "presentation/fake_assets.h"
#include "runtime/files.h"

namespace Game {

/// Serves a folder of content as packaged assets, by their names without the extension: sections and images as raw
/// bytes, pictures as textures, strips as cube maps.
inline void PackageFolder(testing_support::FakeAssets& assets, const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        auto relative = std::filesystem::relative(entry.path(), root);
        const auto extension = relative.extension().string();
        const auto name = relative.replace_extension().generic_string();
        auto bytes = runtime::ReadFile(entry.path());
        if (extension == ".png") {
            assets.Add(name, std::make_shared<engine::Texture2D>(engine::DecodeImage(bytes)));
        } else if (extension == ".cubemap") {
            const auto strip = engine::DecodeImage(bytes);
            std::array<engine::Bitmap, 6> faces;
            const int side = strip.Height();
            for (int face = 0; face < 6; ++face) faces[face] = strip.Crop({face * side, 0, side, side});
            assets.Add(name, std::make_shared<engine::CubeMap>(std::move(faces)));
        } else {
            assets.Add(name, std::make_shared<engine::TextAsset>(name, std::move(bytes)));
        }
    }
}

/// What every test of the players sets up as the gameplay module would.
inline void PrepareTheViewer() {
    UseTestSectionKey();
    DreyJsonParse::InitFileParseData();
    DreyPlayerLod1MatData::InitBaseData();
    RegisterPlayerShaders();
}

}  // namespace Game
