#pragma once

#include "engine/render/mesh.h"
#include "runtime/bytes.h"

/// Meshes as files; docs/formats/drawing.md has the layout.
namespace engine {

/// Throws FormatError unless the bytes hold a valid mesh.
[[nodiscard]] MeshData ReadMeshFile(runtime::ByteView file);

[[nodiscard]] runtime::Bytes WriteMeshFile(const MeshData& mesh);

}  // namespace engine
