#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "matchview/players/player_module_config.h"

namespace ZornSample {

/// A player of the sample match: his show id and his looks.
struct SquadPlayer {
    std::int32_t showId;
    Game::DreyPlayerModuleExConfig look;
};

/// Two teams of eleven, the home goalkeeper first, and three referees, with differing skin, hair and numbers.
[[nodiscard]] std::vector<SquadPlayer> MakeSquad(std::uint32_t seed);

/// The files that the player-model server holds for the squad: kits, faces, hair. Under `root` as the server's
/// folder.
void WriteServerModels(const std::filesystem::path& root, const std::string& key, std::uint32_t seed);

/// The model files that the content carries: the shared body parts, skins, eyes, the default parts, and the
/// stand-in pictures with the shirt numbers. Under `root` as the content's project folder.
void WritePackagedModels(const std::filesystem::path& root, const std::string& key);

}  // namespace ZornSample
