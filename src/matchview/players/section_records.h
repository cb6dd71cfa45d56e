#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <tuple>

#include "runtime/bytes.h"

namespace Game {

/// The records of the player models' section files, one kind to a file. A record is its fields one after the other,
/// little-endian and unpadded; a text is its UTF-8 length as a variable-length integer, then its bytes. Each kind
/// lists its fields once, in file order, in `Fields`: SectionCodec reads and writes every kind from that list.
///
/// Only a few fields mean something to this system (the section names of a listing, the texture names of a string
/// table, the mesh, vertex and index records); the others are carried as they are read.

struct AllTypeJsonData {
    std::int32_t chunk_id = 0;
    std::int32_t size = 0;
    std::string type_name;

    static constexpr auto Fields =
        std::tuple(&AllTypeJsonData::chunk_id, &AllTypeJsonData::size, &AllTypeJsonData::type_name);
};

struct StringTableJsonData {
    std::int32_t id = 0;
    std::int64_t type_id = 0;
    std::string type_id_hex;
    std::string type_name;
    /// The file name, without extension, of a texture in the directory's "images" folder.
    std::string res_name;
    std::int32_t file_tx_id = 0;

    static constexpr auto Fields =
        std::tuple(&StringTableJsonData::id, &StringTableJsonData::type_id, &StringTableJsonData::type_id_hex,
                   &StringTableJsonData::type_name, &StringTableJsonData::res_name, &StringTableJsonData::file_tx_id);
};

/// One corner of a triangle list.
struct IndexBufferJsonData {
    std::int32_t Index = 0;

    static constexpr auto Fields = std::tuple(&IndexBufferJsonData::Index);
};

/// One vertex, in centimetres, with x pointing the other way than in the scene. It is read as one block.
struct VertexBufferJsonData {
    float position_0 = 0, position_1 = 0, position_2 = 0;
    float normal_0 = 0, normal_1 = 0, normal_2 = 0;
    float tangent_0 = 0, tangent_1 = 0, tangent_2 = 0;
    float uv1_0 = 0, uv1_1 = 0;
    std::int32_t bone_index_0 = 0, bone_index_1 = 0, bone_index_2 = 0, bone_index_3 = 0;
    float bone_weights_0 = 0, bone_weights_1 = 0, bone_weights_2 = 0, bone_weights_3 = 0;
    float color_0 = 0, color_1 = 0, color_2 = 0;
    float tangent2_0 = 0, tangent2_1 = 0, tangent2_2 = 0;
    float uv2_0 = 0, uv2_1 = 0;
};

struct BoneRemapJsonData {
    std::int32_t mapped_to_id = 0;
    std::int32_t bone_id = 0;

    static constexpr auto Fields = std::tuple(&BoneRemapJsonData::mapped_to_id, &BoneRemapJsonData::bone_id);
};

struct IndexBatchJsonData {
    std::int32_t id = 0;
    std::int32_t num_indices = 0;
    std::int32_t width = 0;
    std::int32_t total_size = 0;

    static constexpr auto Fields = std::tuple(&IndexBatchJsonData::id, &IndexBatchJsonData::num_indices,
                                              &IndexBatchJsonData::width, &IndexBatchJsonData::total_size);
};

struct EdgeMeshJsonData {
    std::int32_t chunk_id = 0;
    std::string edge_mesh;

    static constexpr auto Fields = std::tuple(&EdgeMeshJsonData::chunk_id, &EdgeMeshJsonData::edge_mesh);
};

struct VertexFormatJsonData {
    std::int32_t chunk_id = 0;
    std::string vertex_0, vertex_1, vertex_2, vertex_3, vertex_4, vertex_5, vertex_6, vertex_7, vertex_8;
    std::int32_t vertex_len = 0;

    static constexpr auto Fields =
        std::tuple(&VertexFormatJsonData::chunk_id, &VertexFormatJsonData::vertex_0, &VertexFormatJsonData::vertex_1,
                   &VertexFormatJsonData::vertex_2, &VertexFormatJsonData::vertex_3, &VertexFormatJsonData::vertex_4,
                   &VertexFormatJsonData::vertex_5, &VertexFormatJsonData::vertex_6, &VertexFormatJsonData::vertex_7,
                   &VertexFormatJsonData::vertex_8, &VertexFormatJsonData::vertex_len);
};

/// One mesh: its vertices are in the section "vertex_buffer_" + `file_vb_id`, its corners in "index_buffer_" +
/// `file_ib_id`.
struct SimpleMeshJsonData {
    std::int32_t chunk_id = 0;
    std::string aabb_1;
    std::string aabb_2;
    std::int32_t primitive_type = 0;
    std::int32_t vb_id = 0;
    std::int32_t file_vb_id = 0;
    std::int32_t ib_id = 0;
    std::int32_t file_ib_id = 0;
    std::int32_t material_id = 0;

    static constexpr auto Fields =
        std::tuple(&SimpleMeshJsonData::chunk_id, &SimpleMeshJsonData::aabb_1, &SimpleMeshJsonData::aabb_2,
                   &SimpleMeshJsonData::primitive_type, &SimpleMeshJsonData::vb_id, &SimpleMeshJsonData::file_vb_id,
                   &SimpleMeshJsonData::ib_id, &SimpleMeshJsonData::file_ib_id, &SimpleMeshJsonData::material_id);
};

struct AnimationSkinJsonData {
    std::int32_t bone_id = 0;
    std::string matrix_0, matrix_1, matrix_2, matrix_3;

    static constexpr auto Fields =
        std::tuple(&AnimationSkinJsonData::bone_id, &AnimationSkinJsonData::matrix_0, &AnimationSkinJsonData::matrix_1,
                   &AnimationSkinJsonData::matrix_2, &AnimationSkinJsonData::matrix_3);
};

struct TextureBatchJsonData {
    std::int32_t id = 0;
    std::string type;
    std::string base_format;
    std::string data_format;
    std::string size;
    std::int32_t depth = 0;
    std::int32_t mips = 0;

    static constexpr auto Fields =
        std::tuple(&TextureBatchJsonData::id, &TextureBatchJsonData::type, &TextureBatchJsonData::base_format,
                   &TextureBatchJsonData::data_format, &TextureBatchJsonData::size, &TextureBatchJsonData::depth,
                   &TextureBatchJsonData::mips);
};

struct TextureJsonData {
    std::int32_t chunk_id = 0;
    std::string type;
    std::string base_format;
    std::string data_format;
    std::string size;
    std::int32_t depth = 0;
    std::int32_t mips = 0;

    static constexpr auto Fields = std::tuple(&TextureJsonData::chunk_id, &TextureJsonData::type,
                                              &TextureJsonData::base_format, &TextureJsonData::data_format,
                                              &TextureJsonData::size, &TextureJsonData::depth, &TextureJsonData::mips);
};

struct HotspotJsonData {
    std::int32_t chunk_id = 0;
    std::string group_name;
    std::string type_name;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr auto Fields =
        std::tuple(&HotspotJsonData::chunk_id, &HotspotJsonData::group_name, &HotspotJsonData::type_name,
                   &HotspotJsonData::left, &HotspotJsonData::top, &HotspotJsonData::right, &HotspotJsonData::bottom);
};

struct MaterialJsonData {
    std::int32_t chunk_id = 0;
    std::string name;
    std::int32_t ambientTexture = 0;
    std::int32_t diffuseTexture = 0;
    std::int32_t alphamask = 0;
    std::int32_t noiseTexture = 0;
    std::int32_t normalMap = 0;
    std::int32_t pitchLinesMap = 0;
    std::int32_t coeffMap = 0;
    std::int32_t cubicEnvMap = 0;
    std::int32_t incandescenceMap = 0;
    std::int32_t diffuseTexture1 = 0;

    static constexpr auto Fields = std::tuple(
        &MaterialJsonData::chunk_id, &MaterialJsonData::name, &MaterialJsonData::ambientTexture,
        &MaterialJsonData::diffuseTexture, &MaterialJsonData::alphamask, &MaterialJsonData::noiseTexture,
        &MaterialJsonData::normalMap, &MaterialJsonData::pitchLinesMap, &MaterialJsonData::coeffMap,
        &MaterialJsonData::cubicEnvMap, &MaterialJsonData::incandescenceMap, &MaterialJsonData::diffuseTexture1);
};

struct SceneLayerJsonData {
    std::int32_t chunk_id = 0;
    std::int32_t scene_id = 0;
    std::int32_t total_size = 0;
    std::int32_t num_instances = 0;
    std::string layer_name;

    static constexpr auto Fields =
        std::tuple(&SceneLayerJsonData::chunk_id, &SceneLayerJsonData::scene_id, &SceneLayerJsonData::total_size,
                   &SceneLayerJsonData::num_instances, &SceneLayerJsonData::layer_name);
};

struct LocatorJsonData {
    std::int32_t chunk_id = 0;
    std::string translation;
    std::string rotation;

    static constexpr auto Fields =
        std::tuple(&LocatorJsonData::chunk_id, &LocatorJsonData::translation, &LocatorJsonData::rotation);
};

struct SceneInstanceJsonData {
    std::int32_t mesh_id = 0;
    std::int32_t bone_index = 0;
    std::string bb_min;
    std::string bb_max;
    std::int32_t simple_mesh_id = 0;
    std::int32_t material_id = 0;
    std::int32_t file_mesh_id = 0;
    std::int32_t file_material_id = 0;

    static constexpr auto Fields = std::tuple(
        &SceneInstanceJsonData::mesh_id, &SceneInstanceJsonData::bone_index, &SceneInstanceJsonData::bb_min,
        &SceneInstanceJsonData::bb_max, &SceneInstanceJsonData::simple_mesh_id, &SceneInstanceJsonData::material_id,
        &SceneInstanceJsonData::file_mesh_id, &SceneInstanceJsonData::file_material_id);
};

struct CollisiontrimeshJsonData {
    std::int32_t chunk_id = 0;
    std::int32_t shape = 0;
    std::int32_t triangles = 0;
    std::int32_t total_size = 0;
    std::int32_t spaces = 0;
    std::string name;

    static constexpr auto Fields = std::tuple(
        &CollisiontrimeshJsonData::chunk_id, &CollisiontrimeshJsonData::shape, &CollisiontrimeshJsonData::triangles,
        &CollisiontrimeshJsonData::total_size, &CollisiontrimeshJsonData::spaces, &CollisiontrimeshJsonData::name);
};

/// Reads and writes one record of any kind. A short input throws runtime::FormatError; texts that are not UTF-8 get
/// the replacement character for each bad sequence.
struct SectionCodec {
    template <class Record>
    [[nodiscard]] static Record Deserialize(runtime::ByteReader& reader);

    template <class Record>
    static runtime::ByteWriter& Serialize(const Record& record, runtime::ByteWriter& writer);

    /// A whole section file, not yet scrambled: the count, then each key with its record.
    template <class Record>
    [[nodiscard]] static runtime::Bytes WriteFile(std::span<const std::int32_t> keys, std::span<const Record> records) {
        runtime::ByteWriter writer;
        writer.Write(static_cast<std::int32_t>(records.size()));
        for (std::size_t i = 0; i < records.size(); ++i) Serialize(records[i], writer.Write(keys[i]));
        return writer.Take();
    }
};

static_assert(sizeof(VertexBufferJsonData) == 108, "A vertex is read as one unpadded block.");

}  // namespace Game
