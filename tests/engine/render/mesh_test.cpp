/*
 * Puts mesh data through editing, appending, drawing and its file form, and checks what comes out.
 * Data that does not fit together must be refused when it enters a Mesh through Edit or is read
 * from bytes, while the geometry checks work on plain MeshData. The drawing check counts pixels on
 * the stage that FlatCamera sets up.
 */
#include "engine/render/mesh_file.h"
#include "stage.h"

namespace engine::stage {
namespace {

TEST(Mesh, RefusesArraysThatDoNotFitAndIsThenEmpty) {
    // The quad has four vertices, so index 4 is one past the last; a bone slot of -1 and one pose
    // above kMaxBones are out of range too.
    const std::vector<std::function<void(MeshData&)>> faults{
        [](MeshData& mesh) { mesh.indices[0] = 4; },
        [](MeshData& mesh) { mesh.indices.pop_back(); },
        [](MeshData& mesh) { mesh.uv.pop_back(); },
        [](MeshData& mesh) { mesh.boneWeights.assign(4, {{-1}, {1}}); },
        [](MeshData& mesh) { mesh.bindPoses.resize(kMaxBones + 1); },
    };
    for (const auto& fault : faults) {
        Mesh mesh(shapes::Quad());
        EXPECT_THROW(mesh.Edit(fault), runtime::ArgumentError);
        // A refused edit does not bring the old quad back: the mesh is left without indices.
        EXPECT_TRUE(mesh.Data().indices.empty());
    }
}

TEST(Mesh, EveryShapeFacesOutwardAlsoWhenAppendedMirrored) {
    for (const MeshData& shape : {shapes::Cube(), shapes::Sphere(), shapes::Cylinder(), shapes::Cone()}) {
        MeshData both = shape;
        // A scale of -1 on one axis turns the winding round, so Append has to reverse the appended
        // triangles, or their recalculated normals would point inward.
        both.Append(shape, Compose({}, Euler({10, 20, 30}), {-1, 1, 1}));
        const std::vector<Vector3> given = both.normals;
        both.RecalculateNormals();
        for (std::size_t i = 0; i < given.size(); ++i) {
            ASSERT_GT(glm::dot(given[i], both.positions[i]), 0) << i;
            // The vertices at a pole or a tip belong to triangles without any area.
            const Vector3 original = shape.positions[i % shape.positions.size()];
            if (glm::length(Vector2(original.x, original.z)) > 0.01F) {
                ASSERT_GT(glm::dot(given[i], both.normals[i]), 0.9F) << i;
            }
        }
    }
}

TEST(Mesh, TangentsFollowTheTexture) {
    MeshData quad = shapes::Quad();
    // With u and v swapped, u grows along y, which is where the tangent must then point.
    for (Vector2& uv : quad.uv) uv = {uv.y, uv.x};
    quad.RecalculateTangents();
    EXPECT_EQ(quad.tangents[0], Vector4(0, 1, 0, 1));
}

TEST(Mesh, DrawsIndicesBeyondSixteenBits) {
    FlatCamera();
    MeshData data;
    // These loose vertices push the quad's indices to 70000 and up, past the 65535 that 16 bits
    // can hold.
    data.positions.resize(70'000);
    data.Append(shapes::Quad());
    Square({50, 50, 0}, 10, Paint(kRed))->mesh = std::make_shared<Mesh>(data);
    EXPECT_EQ(support::CountPixels(CaptureScreen(), kRed), 100);
}

TEST(MeshFile, ReadsHandWrittenBytesAndRefusesDamagedOnes) {
    runtime::ByteWriter writer;
    writer.WriteText("ZMSH").Write(1U).Write(1.0F).Write(2.0F).Write(3.0F);
    writer.Write(0U).Write(0U).Write(1U).Write(0.25F).Write(0.5F).Write(0U).Write(0U).Write(0U);
    writer.Write(3U).Write(0U).Write(0U).Write(0U).Write(0U);
    runtime::Bytes file = writer.Take();

    const MeshData mesh = ReadMeshFile(file);
    EXPECT_EQ(mesh.positions.at(0), Vector3(1, 2, 3));
    EXPECT_EQ(mesh.uv.at(0), Vector2(0.25F, 0.5F));
    EXPECT_EQ(WriteMeshFile(mesh), file);

    EXPECT_THROW((void)ReadMeshFile(runtime::ByteView(file).first(file.size() - 1)), runtime::FormatError);
    // Changes the last but one number and keeps the length, so here the refusal has to come from
    // the content.
    file[file.size() - 8] = 1;
    EXPECT_THROW((void)ReadMeshFile(file), runtime::FormatError);
}

}  // namespace
}  // namespace engine::stage
