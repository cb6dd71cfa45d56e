#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Game {

/// One tile's unlock level.
struct CityGridData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t level = 0;
};

/// One land parcel: its number, its lower-left anchor tile, its side in tiles and the level of its anchor.
struct CityBuildData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t sort = 0;
    std::int32_t width = 0;
    std::int32_t level = 0;
};

/// One tile's height.
struct CityGridHighData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t high = 0;
};

struct CityMapUnBlocksData {
    static constexpr std::string_view kFile = "CityUnlockGrid.json";
    std::vector<CityGridData> unblocks;
};

struct CityMapData {
    static constexpr std::string_view kFile = "CityGridBuildInfo.json";
    std::vector<CityBuildData> builddata;
};

struct CityBuildHightData {
    static constexpr std::string_view kFile = "CityGridBuildHight.json";
    std::vector<CityGridHighData> buildhighdata;
};

/// The three layers of the city map as its editor reads and writes them: each file one JSON object with one array,
/// written compactly with the members in a fixed order. On reading, a missing member is 0, a missing array empty,
/// and other members are ignored.
struct CityMapFiles {
    CityMapUnBlocksData unlocks;
    CityMapData parcels;
    CityBuildHightData heights;

    /// A missing file gives an empty layer. Throws FormatError, naming the file, for one that is damaged, and
    /// IoError for one that cannot be read; nothing is returned then.
    [[nodiscard]] static CityMapFiles Load(const std::filesystem::path& folder);

    /// Replaces each file whole, the parcels first. Throws IoError; the files written before the failure stay.
    void Save(const std::filesystem::path& folder) const;

    [[nodiscard]] static std::string ToJson(const CityMapUnBlocksData& layer);
    [[nodiscard]] static std::string ToJson(const CityMapData& layer);
    [[nodiscard]] static std::string ToJson(const CityBuildHightData& layer);
};

}  // namespace Game
