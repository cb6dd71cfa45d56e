/*
 * Decodes the input as a mesh, then recomputes its normals and tangents in place.
 */
#include "engine/render/mesh_file.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    engine::Mesh mesh(engine::ReadMeshFile(input));
    mesh.Edit([](engine::MeshData& data) {
        data.RecalculateNormals();
        data.RecalculateTangents();
    });
}
