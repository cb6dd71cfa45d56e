/*
 * Stores a mesh as a signature followed by its arrays, each a 32-bit count and its raw elements,
 * with one shared walk that fixes their order for reading and writing alike.
 */
#include "engine/render/mesh_file.h"

#include "runtime/errors.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "ZMSH";

// The order in here is the order in the file, so moving or adding an array changes the format.
template <class Data, class Visit>
void ForEachArray(Data& mesh, Visit visit) {
    const auto each = [&](auto&... arrays) { (visit(arrays), ...); };
    each(mesh.positions, mesh.normals, mesh.tangents, mesh.uv, mesh.uv2, mesh.colors, mesh.boneWeights, mesh.indices,
         mesh.bindPoses);
}

}  // namespace

MeshData ReadMeshFile(runtime::ByteView file) {
    runtime::ByteReader reader(file);
    if (reader.ReadText(kSignature.size()) != kSignature) throw runtime::FormatError("The file is not a mesh.");

    MeshData mesh;
    ForEachArray(mesh, [&]<class T>(std::vector<T>& array) {
        array.resize(reader.CheckCount(reader.Read<std::uint32_t>(), sizeof(T)));
        std::ranges::copy(reader.ReadBytes(array.size() * sizeof(T)), reinterpret_cast<std::uint8_t*>(array.data()));
    });
    try {
        mesh.Validate();
    } catch (const runtime::ArgumentError& error) {
        // Validate reports an ArgumentError, but callers are promised a FormatError for bad bytes.
        throw runtime::FormatError(error.what());
    }
    return mesh;
}

runtime::Bytes WriteMeshFile(const MeshData& mesh) {
    runtime::ByteWriter writer;
    writer.WriteText(kSignature);
    ForEachArray(mesh, [&]<class T>(const std::vector<T>& array) {
        writer.Write(static_cast<std::uint32_t>(array.size()));
        // Elements go out as they lie in memory, which makes the layout of types such as
        // BoneWeight part of the format.
        writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(array.data()), array.size() * sizeof(T)});
    });
    return writer.Take();
}

}  // namespace engine
