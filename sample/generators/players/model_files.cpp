/*
 * Turns meshes and pictures into directories of the player-model store and writes them to disk.
 * Each directory is built whole in memory: records become bytes in Section, pass through Scramble
 * and join a ModelDirectory under their file names. The listing, all_type_info.bytes, is gathered
 * along the way and added last, when its counts are known. Pictures skip the scrambling and stay
 * plain TGAs. WriteDirectory then puts the finished directory under a root.
 */
#include "model_files.h"

#include <fstream>

#include "runtime/errors.h"
#include "runtime/files.h"

namespace ZornSample {
namespace {

using namespace Game;

// Each record's key is its position in the list, so three records get the keys 0, 1 and 2.
template <class Record>
runtime::Bytes Section(const std::vector<Record>& records) {
    std::vector<std::int32_t> keys(records.size());
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<std::int32_t>(i);
    return SectionCodec::WriteFile<Record>(keys, records);
}

}  // namespace

// XORs the bytes with the repeating key, so a second pass restores them. The key's digits count as
// characters, not as parsed hexadecimal: '0' is 0x30. The length check keeps `i % 16` inside the
// key.
runtime::Bytes ModelWriter::Scramble(runtime::Bytes bytes) const {
    if (mKey.size() != 16) throw runtime::ArgumentError("The section key has 16 characters.");
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(mKey[i % 16]);
    return bytes;
}

ModelDirectory ModelWriter::MeshDirectory(const std::string& name, std::string_view part,
                                          const std::vector<PartMesh>& meshes) const {
    // The store turns each part's coordinates its own way; the builder turns them back.
    const bool flipsU = part != "hairlod";
    // Hair keeps its u and shoes keep their v; any other part name turns both. For "jersey",
    // (0.25, 0.1) becomes (0.75, 0.9); for "hairlod", (0.25, 0.9).
    const bool flipsV = part != "bodyshoelod";
    ModelDirectory directory{name, {}};
    std::vector<AllTypeJsonData> listing;
    std::vector<SimpleMeshJsonData> records;
    // Sections that nothing fetches stand in the listing too, as in the store.
    listing.push_back({0, 0, "vertex_format_0"});
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i);
        std::vector<VertexBufferJsonData> vertices = meshes[i].vertices;
        for (auto& vertex : vertices) {
            // The point (0.2, 1.5, 0.1) in metres becomes (-20, 150, 10) in centimetres. Normals
            // and tangents are mirrored in x too, but not scaled, so they keep their length.
            vertex.position_0 *= -100;
            vertex.position_1 *= 100;
            vertex.position_2 *= 100;
            vertex.normal_0 = -vertex.normal_0;
            vertex.tangent_0 = -vertex.tangent_0;
            for (float* u : {&vertex.uv1_0, &vertex.uv2_0}) *u = flipsU ? 1 - *u : *u;
            for (float* v : {&vertex.uv1_1, &vertex.uv2_1}) *v = flipsV ? 1 - *v : *v;
        }
        std::vector<IndexBufferJsonData> indices;
        // Mirroring x turns each triangle inside out, so its corners go in reverse: 0, 1, 2 is
        // stored as 2, 1, 0. One or two indices left over at the end are dropped.
        for (std::size_t corner = 0; corner + 2 < meshes[i].indices.size(); corner += 3) {
            for (const std::size_t from : {corner + 2, corner + 1, corner})
                indices.push_back({meshes[i].indices[from]});
        }
        const auto vertexFile = "vertex_buffer_" + std::to_string(id);
        const auto indexFile = "index_buffer_" + std::to_string(id);
        directory.files.emplace_back(vertexFile + ".bytes", Scramble(Section(vertices)));
        directory.files.emplace_back(indexFile + ".bytes", Scramble(Section(indices)));
        listing.push_back({id, static_cast<std::int32_t>(vertices.size()), vertexFile});
        listing.push_back({id, static_cast<std::int32_t>(indices.size()), indexFile});
        // The mesh's position serves as every id here and as the number in both file names, which
        // ties the record to its buffers.
        records.push_back({.chunk_id = id,
                           .primitive_type = 4,
                           .vb_id = id,
                           .file_vb_id = id,
                           .ib_id = id,
                           .file_ib_id = id,
                           .material_id = 0});
    }
    listing.push_back({0, static_cast<std::int32_t>(records.size()), "simple_mesh_0"});
    directory.files.emplace_back("simple_mesh.bytes", Scramble(Section(records)));
    directory.files.emplace_back("all_type_info.bytes", Scramble(Section(listing)));
    return directory;
}

ModelDirectory ModelWriter::TextureDirectory(const std::string& name,
                                             const std::vector<std::pair<std::string, engine::Bitmap>>& images) const {
    ModelDirectory directory{name, {}};
    std::vector<StringTableJsonData> table;
    // A picture's position is its key in the string table, and its name there is the file's name
    // without folder and extension. Names must differ within a directory, or the later file
    // replaces the earlier one.
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto& [imageName, bitmap] = images[i];
        table.push_back({static_cast<std::int32_t>(i), static_cast<std::int64_t>(0x7000 + i), "0x7000", "texture",
                         imageName, static_cast<std::int32_t>(i)});
        directory.files.emplace_back("images/" + imageName + ".tga", EncodeTga(bitmap));
    }
    const std::vector<AllTypeJsonData> listing = {{0, 0, "texture_batch_0"},
                                                  {1, static_cast<std::int32_t>(table.size()), "string_table"}};
    directory.files.emplace_back("string_table.bytes", Scramble(Section(table)));
    directory.files.emplace_back("all_type_info.bytes", Scramble(Section(listing)));
    return directory;
}

runtime::Bytes EncodeTga(const engine::Bitmap& bitmap) {
    runtime::ByteWriter writer;
    writer.Write(std::uint8_t{0}).Write(std::uint8_t{0}).Write(std::uint8_t{2});
    for (int i = 0; i < 5; ++i) writer.Write(std::uint8_t{0});
    writer.Write(std::uint16_t{0}).Write(std::uint16_t{0});
    writer.Write(static_cast<std::uint16_t>(bitmap.Width())).Write(static_cast<std::uint16_t>(bitmap.Height()));
    // 32 bits a pixel; 0x28 is 8 alpha bits plus the flag for a top-left origin. The bitmap's row
    // 0 is its lowest, hence the loop below runs downwards.
    writer.Write(std::uint8_t{32}).Write(std::uint8_t{0x28});
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const auto pixel = bitmap.At(x, y);
            writer.Write(pixel.b).Write(pixel.g).Write(pixel.r).Write(pixel.a);
        }
    }
    return writer.Take();
}

void WriteDirectory(const std::filesystem::path& root, const ModelDirectory& directory) {
    for (const auto& [path, bytes] : directory.files) {
        // Both the directory's name and the file's path may hold folders, such as "images/", so
        // the parent is made for each file.
        const auto file = root / directory.name / path;
        std::filesystem::create_directories(file.parent_path());
        runtime::ReplaceFile(file, bytes);
    }
}

}  // namespace ZornSample
