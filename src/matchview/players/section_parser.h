#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "matchview/players/section_map.h"
#include "runtime/bytes.h"

namespace Game {

/// Turns the scrambled section files of the player models into section maps. A file's name says what kind of record
/// it holds: the first of the eighteen section names, in registry order, that the name contains. A file is a signed
/// count, then that many pairs of a key and a record; what follows the last record is ignored.
///
/// Any thread may parse, several at once: each parse works on its own copy of the bytes. Filling the registry belongs
/// to the main thread, before the first parse.
class DreyJsonParse {
public:
    DreyJsonParse() = delete;

    /// The registry's section names, in the order in which a file name is matched against them.
    static constexpr std::string_view kSectionNames[] = {
        "all_type_info", "string_table",  "index_buffer", "vertex_buffer",  "bone_remap",     "index_batch",
        "edge_mesh",     "vertex_format", "simple_mesh",  "animation_skin", "texture_batch",  "texture",
        "hotspot",       "material",      "scene_layer",  "locator",        "scene_instance", "collisiontrimesh"};

    /// Fills the registry once; until then every parse gives none.
    static void InitFileParseData();

    /// The position of the kind that `fileName` selects; none for a name that contains no section name.
    [[nodiscard]] static std::optional<std::size_t> KindOf(std::string_view fileName);

    /// One record of the kind that `fileName` selects; none without a registry or a matching name. Throws
    /// runtime::FormatError for a short input.
    [[nodiscard]] static std::optional<SectionRecord> ParseJsonData(std::string_view fileName,
                                                                    runtime::ByteReader& reader,
                                                                    std::string_view fullName);

    /// Unscrambles and parses a whole file. None for no bytes or no name, an unknown kind, a short file or a key that
    /// comes twice; never a part of a file. `fullName` only names the file in the log.
    [[nodiscard]] static std::shared_ptr<SectionMap> DealByteToDic(std::string_view fileName,
                                                                   const runtime::Bytes* bytes,
                                                                   std::string_view fullName);

    /// As DealByteToDic, for bytes that are not scrambled.
    [[nodiscard]] static std::shared_ptr<SectionMap> ParsePlain(std::string_view fileName, runtime::ByteView bytes,
                                                                std::string_view fullName);
};

}  // namespace Game
