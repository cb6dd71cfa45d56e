#include <array>
#include <filesystem>
#include <string_view>

#include "matchview/city/city_map_files.h"
#include "runtime/files.h"
#include "support/scratch_folder.h"
#include "support/target.h"

// The first byte picks which of the editor's three files the rest is; the others are absent.
void Fuzz(runtime::ByteView input) {
    if (input.empty()) return;
    namespace fs = std::filesystem;
    const auto& folder = ScratchFolder("city");
    constexpr std::array<std::string_view, 3> kFiles = {Game::CityMapUnBlocksData::kFile, Game::CityMapData::kFile,
                                                        Game::CityBuildHightData::kFile};
    fs::remove_all(folder);
    fs::create_directories(folder);
    runtime::ReplaceFile(folder / kFiles[input[0] % kFiles.size()], input.subspan(1));
    (void)Game::CityMapFiles::Load(folder);
}
