#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "matchview/players/section_records.h"
#include "runtime/bytes.h"

namespace ZornSample {

/// One mesh of a model directory, in the scene's coordinates: metres, y up, the player facing +z, texture coordinates
/// from the lower left. The writer turns it into the store's records: centimetres, x the other way round, corners in
/// the other order, and coordinates turned as the store keeps those of the mesh's body part.
struct PartMesh {
    std::vector<Game::VertexBufferJsonData> vertices;
    std::vector<std::int32_t> indices;
};

/// The files of one directory of the model store, by their path inside it ("all_type_info.bytes",
/// "images/jersey_cm.tga"), scrambled as the store keeps them.
struct ModelDirectory {
    std::string name;
    std::vector<std::pair<std::string, runtime::Bytes>> files;
};

/// As the player-model server and the local store hold files: scrambled with `key`, 16 lower-case hexadecimal digits.
class ModelWriter {
public:
    explicit ModelWriter(std::string key) : mKey(std::move(key)) {}

    /// The listing, a simple mesh record for each mesh, and the vertex and index files of each, for the body part
    /// `part`.
    [[nodiscard]] ModelDirectory MeshDirectory(const std::string& name, std::string_view part,
                                               const std::vector<PartMesh>& meshes) const;

    /// The listing, the string table and the images, as 32-bit TGAs.
    [[nodiscard]] ModelDirectory TextureDirectory(
        const std::string& name, const std::vector<std::pair<std::string, engine::Bitmap>>& images) const;

    [[nodiscard]] runtime::Bytes Scramble(runtime::Bytes bytes) const;

private:
    std::string mKey;
};

/// An uncompressed 32-bit TGA whose first row is the picture's top row.
[[nodiscard]] runtime::Bytes EncodeTga(const engine::Bitmap& bitmap);

/// Writes a directory under `root` as the server serves it. As packaged content, files keep their extension, so that
/// the content system loads sections and images as raw bytes by the name without it.
void WriteDirectory(const std::filesystem::path& root, const ModelDirectory& directory);

}  // namespace ZornSample
