/*
 * Builds a footballer out of code alone: a node skeleton, meshes weighted to its bones, and the
 * small pictures that colour them. Joints gives the rest positions that both the skeleton and the
 * limb meshes read, so moving a joint there moves the bone and the geometry hung on it. Each mesh
 * is made of rings: Limb and AddSphere lay them out, and AddTube turns them into vertices and
 * triangles. The KitArt painters work in the same texture space as the meshes' uv rectangles, with
 * row 0 at the bottom, so a change to one side needs the other checked. Variation comes from Hash,
 * so equal arguments give equal pictures.
 */
#include "footballer.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string_view>

#include "matchview/players/player_bones.h"

namespace ZornSample {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Game::EPlayerBoneName;

constexpr float kPi = std::numbers::pi_v<float>;

// The result of Find is dereferenced at once, so the name has to be one that the bone table holds.
int Slot(std::string_view bone) { return static_cast<int>(Game::DreyPlayerBones::Find(bone)->BoneIndex); }

/// Where the bones that shape the body stand in rest pose; every other bone stands on its parent.
const std::map<std::string_view, Vector3>& Joints() {
    static const std::map<std::string_view, Vector3> joints = [] {
        std::map<std::string_view, Vector3> table = {
            {"Hips", {0, 0.98F, 0}},
            {"Spine", {0, 1.06F, 0}},
            {"Spine1", {0, 1.16F, 0}},
            {"Spine2", {0, 1.26F, 0}},
            {"Spine3", {0, 1.36F, 0}},
            {"Neck", {0, 1.49F, 0}},
            {"Neck1", {0, 1.53F, 0}},
            {"Head", {0, 1.58F, 0.01F}},
            {"HeadEnd", {0, 1.80F, 0.01F}},
            {"Face", {0, 1.67F, 0.07F}},
            {"Jaw", {0, 1.62F, 0.04F}},
            {"LeftEye", {-0.032F, 1.685F, 0.085F}},
            {"RightEye", {0.032F, 1.685F, 0.085F}},
        };
        // The right side is +x; the left mirrors it.
        const std::pair<std::string_view, Vector3> rightSide[] = {
            {"Shoulder", {0.07F, 1.44F, 0}},  {"Arm", {0.19F, 1.43F, -0.01F}},    {"ForeArm", {0.27F, 1.17F, -0.02F}},
            {"Hand", {0.32F, 0.94F, 0.0F}},   {"UpLeg", {0.095F, 0.93F, 0}},      {"Leg", {0.105F, 0.52F, 0.01F}},
            {"Foot", {0.11F, 0.09F, -0.03F}}, {"ToeBase", {0.11F, 0.03F, 0.10F}}, {"FootEnd", {0.11F, 0.02F, 0.17F}},
        };
        // The map's keys are views, so the built names need storage that lives as long as the map;
        // a local vector would leave the keys dangling.
        static std::vector<std::string> names;
        // Room for all 18 names is taken up front. Growing the vector would move the strings, and
        // views into short ones, which keep their characters inside the string object, would then
        // point at freed memory.
        names.reserve(2 * std::size(rightSide));
        for (const auto& [joint, place] : rightSide) {
            names.push_back("Right" + std::string(joint));
            table[names.back()] = place;
            names.push_back("Left" + std::string(joint));
            table[names.back()] = {-place.x, place.y, place.z};
        }
        return table;
    }();
    return joints;
}

// Throws std::out_of_range for a bone without an entry in Joints, even if the skeleton has that
// bone.
Vector3 JointOf(std::string_view bone) { return Joints().at(bone); }

/// One vertex with up to two bones.
Game::VertexBufferJsonData Vertex(Vector3 position, Vector3 normal, Vector2 uv, Vector2 decal, int bone0,
                                  int bone1 = -1, float weight1 = 0) {
    Game::VertexBufferJsonData v;
    v.position_0 = position.x;
    v.position_1 = position.y;
    v.position_2 = position.z;
    v.normal_0 = normal.x;
    v.normal_1 = normal.y;
    v.normal_2 = normal.z;
    // The tangent is horizontal, at right angles to the normal. For a normal straight up or down
    // the cross product is zero, and the small x offset then leaves +x as the direction instead of
    // a zero vector to normalise.
    const Vector3 tangent = engine::Normalized(glm::cross(Vector3(0, 1, 0), normal) + Vector3(1e-4F, 0, 0));
    v.tangent_0 = tangent.x;
    v.tangent_1 = tangent.y;
    v.tangent_2 = tangent.z;
    v.uv1_0 = uv.x;
    v.uv1_1 = uv.y;
    v.uv2_0 = decal.x;
    v.uv2_1 = decal.y;
    v.bone_index_0 = bone0;
    // The two weights add up to 1 only if weight1 is 0 whenever bone1 is -1; otherwise this weight
    // shrinks and no second bone makes up the difference.
    v.bone_weights_0 = 1 - weight1;
    if (bone1 >= 0 && weight1 > 0) {
        v.bone_index_1 = bone1;
        v.bone_weights_1 = weight1;
    }
    v.color_0 = v.color_1 = v.color_2 = 1;
    return v;
}

/// A cross-section of a tube.
struct Ring {
    // The radii rx and rz lie along the side and front axes that AddTube works out for the ring,
    // not along fixed world axes. In a shoe, which runs along z, rz is the height.
    Vector3 centre;
    float rx;
    float rz;
    int bone0;
    int bone1 = -1;
    float weight1 = 0;
};

using DecalOf = Vector2 (*)(Vector3 position, Vector3 normal);
// Marks a vertex as carrying no decal, with coordinates far from the ranges that ShirtDecal and
// ShortsDecal map their pictures to.
Vector2 NoDecal(Vector3, Vector3) { return {-5, -5}; }

/// Adds a triangle that faces away from `inside`, whichever order its corners come in.
void AddTriangle(PartMesh& mesh, int a, int b, int c, Vector3 outward) {
    const auto at = [&](int i) {
        const auto& v = mesh.vertices[static_cast<std::size_t>(i)];
        return Vector3(v.position_0, v.position_1, v.position_2);
    };
    // The cross product of the two edges shows which way the triangle faces. With a at the origin,
    // b on +x and c on +y it points to +z, so for an outward of -z the dot product is negative and
    // the order becomes a, c, b.
    if (glm::dot(glm::cross(at(b) - at(a), at(c) - at(a)), outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A tube through the rings, `around` vertices to a ring, its texture over `uv` (x, y, width, height), closed at the
/// ends that ask for it.
void AddTube(PartMesh& mesh, const std::vector<Ring>& rings, int around, engine::Rect uv, bool capStart, bool capEnd,
             DecalOf decal = NoDecal) {
    // Indices are counted from here, so that tubes can be added one after another to the same
    // mesh. At least two rings are needed: the texture step divides by the ring count less one,
    // and the direction comes from neighbouring centres.
    const int first = static_cast<int>(mesh.vertices.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const auto& ring = rings[r];
        // A ring's direction runs from the ring before to the ring after, which tilts it halfway
        // at a bend; the first and last rings use their single neighbour. Neighbouring centres
        // must therefore differ.
        const Vector3 along =
            engine::Normalized(rings[std::min(r + 1, rings.size() - 1)].centre - rings[r == 0 ? 0 : r - 1].centre);
        // The reference must not be parallel to the tube, or the cross product below vanishes;
        // tubes that run close to z use y instead. For a tube rising along +y, side comes out as
        // -x and front as +z, so the texture starts at -x and reaches +z a quarter of the way
        // round.
        const Vector3 reference = std::abs(along.z) > 0.9F ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        const Vector3 side = engine::Normalized(glm::cross(reference, along));
        const Vector3 front = engine::Normalized(glm::cross(along, side));
        // The first vertex of a ring is repeated at its end, at the same place but with u at the
        // far edge of the rectangle. Without it the last strip would run the whole texture
        // backwards.
        for (int k = 0; k <= around; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(around);
            const Vector3 offset = side * (std::cos(angle) * ring.rx) + front * (std::sin(angle) * ring.rz);
            // On an ellipse the normal is not the offset: each axis is divided by its radius, so
            // the flatter sides face outward more squarely. Both radii must be above zero.
            const Vector3 normal =
                engine::Normalized(side * (std::cos(angle) / ring.rx) + front * (std::sin(angle) / ring.rz));
            const Vector3 position = ring.centre + offset;
            const Vector2 coordinates{uv.x + uv.width * static_cast<float>(k) / static_cast<float>(around),
                                      uv.y + uv.height * static_cast<float>(r) / static_cast<float>(rings.size() - 1)};
            mesh.vertices.push_back(
                Vertex(position, normal, coordinates, decal(position, normal), ring.bone0, ring.bone1, ring.weight1));
        }
    }
    const int stride = around + 1;
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int k = 0; k < around; ++k) {
            // The four corners of one quad: a and b are neighbours on this ring, d and c the
            // vertices above them on the next. The normal at a decides the facing of both
            // triangles.
            const int a = first + static_cast<int>(r) * stride + k;
            const int b = a + 1;
            const int c = a + stride + 1;
            const int d = a + stride;
            const auto& va = mesh.vertices[static_cast<std::size_t>(a)];
            const Vector3 outward{va.normal_0, va.normal_1, va.normal_2};
            AddTriangle(mesh, a, b, c, outward);
            AddTriangle(mesh, a, c, d, outward);
        }
    }
    // Closes an end with a fan around a new centre vertex. The rim vertices are shared with the
    // tube wall and keep their sideways normals, so the shading rounds over the edge instead of
    // breaking there. The direction is -1 at the start, where outward is against the run of the
    // rings.
    const auto cap = [&](std::size_t r, float direction) {
        const auto& ring = rings[r];
        const Vector3 along = engine::Normalized(rings.back().centre - rings.front().centre) * direction;
        const int centre = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back(Vertex(ring.centre, along, {uv.x + uv.width / 2, uv.y + (r == 0 ? 0 : uv.height)},
                                       decal(ring.centre, along), ring.bone0, ring.bone1, ring.weight1));
        const int base = first + static_cast<int>(r) * stride;
        for (int k = 0; k < around; ++k) AddTriangle(mesh, centre, base + k, base + k + 1, along);
    };
    if (capStart) cap(0, -1);
    if (capEnd) cap(rings.size() - 1, 1);
}

/// Rings from `from` to `to`, the radius easing from `r0` to `r1`, weights passing from the first bone to the second.
std::vector<Ring> Limb(Vector3 from, Vector3 to, float r0, float r1, int bone0, int bone1, int count) {
    std::vector<Ring> rings;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float radius = r0 + (r1 - r0) * t;
        // The second bone joins in only over the last 40 percent and ends at an equal share. For
        // five rings its weights are 0, 0, 0, 0.1875 and 0.5.
        const float blend = bone1 >= 0 ? std::clamp((t - 0.6F) / 0.4F, 0.0F, 1.0F) * 0.5F : 0;
        rings.push_back({from + (to - from) * t, radius, radius, bone0, bone1, blend});
    }
    return rings;
}

/// A sphere's rings around a vertical axis, squashed by `scale`.
void AddSphere(PartMesh& mesh, Vector3 centre, Vector3 scale, int around, int rows, int bone, engine::Rect uv,
               float fromBottom = 0, DecalOf decal = NoDecal) {
    std::vector<Ring> rings;
    for (int i = 0; i <= rows; ++i) {
        const float t = fromBottom + (1 - fromBottom) * static_cast<float>(i) / static_cast<float>(rows);
        // The angle stops 4 percent short of each pole, where the radius would be zero; the caps
        // cover the small holes. The floor on the radii below serves the same end, as AddTube
        // divides by them.
        const float polar = kPi * (0.04F + 0.92F * t);
        const float radius = std::sin(polar);
        rings.push_back({centre + Vector3(0, -std::cos(polar) * scale.y, 0), std::max(radius * scale.x, 1e-3F),
                         std::max(radius * scale.z, 1e-3F), bone});
    }
    AddTube(mesh, rings, around, uv, fromBottom == 0, true, decal);
}

// Normals facing back map x from -0.17 to 0.17 and y from 1.12 to 1.45 onto the unit square.
// Normals facing front map a small patch on the -x side of the chest, x from -0.13 to -0.045, to u
// from 2.3 down to 2.0, far enough from the back's range for the two to be told apart. The flanks
// between get no decal.
Vector2 ShirtDecal(Vector3 p, Vector3 normal) {
    if (normal.z < -0.2F) return {0.5F + p.x / 0.34F, (p.y - 1.12F) / 0.33F};
    if (normal.z > 0.2F) return {2.0F + (-p.x - 0.045F) / 0.085F * 0.3F, 0.4F + (p.y - 1.30F) / 0.085F * 0.3F};
    return {-5, -5};
}

Vector2 ShortsDecal(Vector3 p, Vector3 normal) {
    // The number sits on the front of the right leg.
    if (normal.z < 0.3F || p.x < 0.04F) return {-5, -5};
    // Maps x from 0.06 to 0.15 and y from 0.70 to 0.79 onto the unit square. The waist tube calls
    // this too, but it starts at y 0.82, where v is already above 1.3.
    return {(p.x - 0.06F) / 0.09F, (p.y - 0.70F) / 0.09F};
}

// Returns a repeatable value from 0 to 1, both ends included. Unsigned arithmetic wraps by
// definition, so overflow is harmless, and the 24 bits kept are as many as a float holds exactly.
// Callers give each feature its own salt so that one seed yields unrelated values.
float Hash(std::uint32_t seed, std::uint32_t salt) {
    std::uint32_t x = seed * 2654435761U ^ (salt + 0x9E3779B9U + (seed << 6) + (seed >> 2));
    x ^= x >> 15;
    x *= 2246822519U;
    x ^= x >> 13;
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

namespace Footballer {

void BuildSkeleton(engine::Node& modelBase) {
    std::vector<engine::Ref<engine::Node>> bones(Game::DreyPlayerBones::kBoneCount);
    for (int slot = 0; slot < Game::DreyPlayerBones::kBoneCount; ++slot) {
        const auto name = Game::DreyPlayerBones::NameOf(static_cast<EPlayerBoneName>(slot));
        const auto parent = Game::DreyPlayerBones::Find(name)->ParentBoneId;
        // The parent is looked up among the bones made so far, so a bone's parent must have a
        // lower slot than the bone itself.
        bones[static_cast<std::size_t>(slot)] =
            engine::Node::Create(std::string(name), parent < 0 ? engine::Ref<engine::Node>(&modelBase)
                                                               : bones[static_cast<std::size_t>(parent)]);
        auto& bone = *bones[static_cast<std::size_t>(slot)];
        bone.ResetLocalPlacement();
        if (name == "AITrajectory") bone.SetLocalScale({-1, 1, 1});
        const auto joint = Joints().find(name);
        // Heights in Joints count from the ground and not from the parent: Neck1 is at 1.53 and
        // Head at 1.58. The position comes after the reset, which puts the bone at its parent's
        // place first.
        if (joint != Joints().end()) bone.SetPosition(joint->second);
    }
}

// The torso takes the texture up to v 0.72 and the sleeves take it from 0.74, the same split that
// KitArt::Shirt paints for.
PartMesh Jersey(bool longSleeves) {
    PartMesh mesh;
    const int spine = Slot("Spine1");
    const int chest = Slot("Spine3");
    const std::vector<Ring> torso = {
        {{0, 0.90F, 0}, 0.165F, 0.115F, Slot("Hips")},
        {{0, 1.00F, 0}, 0.160F, 0.112F, Slot("Hips"), spine, 0.3F},
        {{0, 1.10F, 0}, 0.155F, 0.110F, spine},
        {{0, 1.20F, 0}, 0.162F, 0.115F, spine, chest, 0.5F},
        {{0, 1.30F, 0}, 0.175F, 0.122F, chest},
        {{0, 1.38F, 0}, 0.180F, 0.120F, chest},
        {{0, 1.44F, 0}, 0.150F, 0.100F, chest, Slot("Neck"), 0.2F},
        {{0, 1.48F, 0}, 0.065F, 0.060F, Slot("Neck")},
    };
    AddTube(mesh, torso, 18, {0, 0, 1, 0.72F}, false, false, ShirtDecal);
    for (const std::string side : {"Right", "Left"}) {
        const Vector3 shoulder = JointOf(side + "Arm");
        const Vector3 elbow = JointOf(side + "ForeArm");
        const Vector3 wrist = JointOf(side + "Hand");
        // The sleeve starts 0.04 nearer the middle than the shoulder joint, so that its open end
        // is hidden in the torso.
        const Vector3 start = shoulder + Vector3(side == "Right" ? -0.04F : 0.04F, 0.0F, 0);
        // A long sleeve stops a tenth of the forearm short of the wrist, a short one at 55 percent
        // of the upper arm. Skin begins its arm at 40 percent, so the two overlap and no gap shows
        // at the cuff.
        const Vector3 end = longSleeves ? wrist + (elbow - wrist) * 0.1F : shoulder + (elbow - shoulder) * 0.55F;
        auto rings = Limb(start, end, 0.062F, longSleeves ? 0.04F : 0.052F, Slot(side + "Arm"),
                          longSleeves ? Slot(side + "ForeArm") : -1, longSleeves ? 8 : 4);
        AddTube(mesh, rings, 10, {0, 0.74F, 1, 0.26F}, false, false);
    }
    return mesh;
}

// The waist rises to 0.99, well above the jersey's hem at 0.90. Its lower end is capped, which
// closes the space between the legs; the leg tubes start inside it and follow the thigh bone
// alone.
PartMesh Shorts() {
    PartMesh mesh;
    const std::vector<Ring> waist = {{{0, 0.82F, 0}, 0.17F, 0.12F, Slot("Hips")},
                                     {{0, 0.92F, 0}, 0.168F, 0.118F, Slot("Hips")},
                                     {{0, 0.99F, 0}, 0.16F, 0.112F, Slot("Hips")}};
    AddTube(mesh, waist, 18, {0, 0.6F, 1, 0.4F}, true, false, ShortsDecal);
    for (const std::string side : {"Right", "Left"}) {
        const Vector3 hip = JointOf(side + "UpLeg");
        const Vector3 knee = JointOf(side + "Leg");
        auto rings =
            Limb(hip + Vector3(0, 0.04F, 0), hip + (knee - hip) * 0.45F, 0.098F, 0.085F, Slot(side + "UpLeg"), -1, 5);
        AddTube(mesh, rings, 12, {0, 0, 1, 0.58F}, false, false, ShortsDecal);
    }
    return mesh;
}

// Models only what the kit leaves bare, each piece reaching a little way under the cloth: the
// thigh starts at 40 percent where the shorts end at 45, and the shin ends 0.05 below the knee
// where the sock begins at 0.04. Arms, hands, neck and legs each use their own quarter of the
// texture.
PartMesh Skin() {
    PartMesh mesh;
    AddTube(
        mesh,
        Limb(JointOf("Neck") + Vector3(0, -0.02F, 0), JointOf("Head"), 0.058F, 0.052F, Slot("Neck"), Slot("Head"), 4),
        10, {0.5F, 0.5F, 0.5F, 0.5F}, false, false);
    for (const std::string side : {"Right", "Left"}) {
        const Vector3 shoulder = JointOf(side + "Arm");
        const Vector3 elbow = JointOf(side + "ForeArm");
        const Vector3 wrist = JointOf(side + "Hand");
        AddTube(mesh,
                Limb(shoulder + (elbow - shoulder) * 0.4F, elbow, 0.05F, 0.042F, Slot(side + "Arm"),
                     Slot(side + "ForeArm"), 5),
                10, {0, 0, 0.5F, 0.5F}, false, false);
        AddTube(mesh, Limb(elbow, wrist, 0.042F, 0.032F, Slot(side + "ForeArm"), Slot(side + "Hand"), 6), 10,
                {0, 0, 0.5F, 0.5F}, false, false);
        AddSphere(mesh, wrist + Vector3(0, -0.06F, 0), {0.032F, 0.07F, 0.022F}, 10, 6, Slot(side + "Hand"),
                  {0, 0.5F, 0.5F, 0.5F});
        const Vector3 hip = JointOf(side + "UpLeg");
        const Vector3 knee = JointOf(side + "Leg");
        AddTube(mesh,
                Limb(hip + (knee - hip) * 0.4F, knee + Vector3(0, -0.05F, 0), 0.082F, 0.058F, Slot(side + "UpLeg"),
                     Slot(side + "Leg"), 5),
                12, {0.5F, 0, 0.5F, 0.5F}, false, false);
    }
    return mesh;
}

PartMesh Socks() {
    PartMesh mesh;
    for (const std::string side : {"Right", "Left"}) {
        const Vector3 knee = JointOf(side + "Leg");
        const Vector3 ankle = JointOf(side + "Foot");
        AddTube(mesh,
                Limb(knee + Vector3(0, -0.04F, 0), ankle + Vector3(0, 0.02F, 0), 0.06F, 0.038F, Slot(side + "Leg"),
                     Slot(side + "Foot"), 7),
                12, {0, 0, 1, 1}, false, false);
    }
    return mesh;
}

PartMesh Shoes() {
    PartMesh mesh;
    for (const std::string side : {"Right", "Left"}) {
        const Vector3 ankle = JointOf(side + "Foot");
        const Vector3 toe = JointOf(side + "FootEnd");
        auto rings = Limb(ankle + Vector3(0, -0.03F, -0.06F), toe + Vector3(0, 0.01F, 0), 0.045F, 0.035F,
                          Slot(side + "Foot"), Slot(side + "ToeBase"), 6);
        // A shoe runs nearly along z, so rz is its height here, and this makes it flatter than it
        // is wide.
        for (auto& ring : rings) ring.rz = ring.rx * 0.75F;
        AddTube(mesh, rings, 12, {0, 0, 1, 1}, true, true);
    }
    return mesh;
}

PartMesh Head() {
    PartMesh mesh;
    AddSphere(mesh, JointOf("Head") + Vector3(0, 0.10F, 0.005F), {0.082F, 0.112F, 0.098F}, 20, 14, Slot("Head"),
              {0, 0, 1, 1});
    // The nose.
    AddSphere(mesh, JointOf("Face") + Vector3(0, -0.005F, 0.032F), {0.014F, 0.022F, 0.018F}, 8, 4, Slot("Face"),
              {0.2F, 0.45F, 0.1F, 0.1F});
    return mesh;
}

PartMesh Eyes() {
    PartMesh mesh;
    for (const std::string side : {"Right", "Left"}) {
        const Vector3 eye = JointOf(side + "Eye");
        PartMesh ball;
        // The ball is built around the origin so that the turn below happens about its own centre;
        // the eye's position is added afterwards.
        AddSphere(ball, Vector3(0), {0.0125F, 0.0125F, 0.0125F}, 10, 8, Slot(side + "Eye"), {0, 0, 1, 1});
        // Turned so that the top of the sphere, where the iris is painted, looks forward.
        const int first = static_cast<int>(mesh.vertices.size());
        for (auto v : ball.vertices) {
            // Swapping two axes and negating one is a rotation and not a mirroring, so the
            // triangles keep facing outward and their corner order can stay. Normals must take the
            // same turn.
            const Vector3 p{v.position_0, v.position_2, -v.position_1};
            const Vector3 n{v.normal_0, v.normal_2, -v.normal_1};
            v.position_0 = eye.x + p.x;
            v.position_1 = eye.y + p.y;
            v.position_2 = eye.z + p.z;
            v.normal_0 = n.x;
            v.normal_1 = n.y;
            v.normal_2 = n.z;
            mesh.vertices.push_back(v);
        }
        // The ball's indices count from 0 and are shifted past the vertices already in the mesh.
        // An eye has 101 vertices, 9 rings of 11 and two cap centres, so the second eye starts at
        // 101.
        for (const auto index : ball.indices) mesh.indices.push_back(first + index);
    }
    return mesh;
}

// Each style is a sphere cut open at the bottom and slightly larger than the head, so that it
// clears the scalp. Style 3 is a narrow ridge, 0.03 to either side, and style 4 comes down lowest,
// starting at 0.28. Any other number gets the plain cap that ends at the equator.
PartMesh Hair(int style) {
    PartMesh mesh;
    const Vector3 top = JointOf("Head") + Vector3(0, 0.10F, 0.0F);
    const int head = Slot("Head");
    switch (style) {
        case 2:
            AddSphere(mesh, top + Vector3(0, 0.02F, -0.005F), {0.092F, 0.13F, 0.108F}, 18, 8, head, {0, 0, 1, 1},
                      0.45F);
            break;
        case 3:
            AddSphere(mesh, top + Vector3(0, 0.02F, 0), {0.03F, 0.13F, 0.105F}, 10, 8, head, {0, 0, 1, 1}, 0.5F);
            break;
        case 4:
            AddSphere(mesh, top + Vector3(0, -0.01F, -0.012F), {0.09F, 0.125F, 0.106F}, 18, 10, head, {0, 0, 1, 1},
                      0.28F);
            break;
        default:
            AddSphere(mesh, top + Vector3(0, 0.005F, -0.004F), {0.086F, 0.117F, 0.102F}, 18, 7, head, {0, 0, 1, 1},
                      0.5F);
            break;
    }
    return mesh;
}

}  // namespace Footballer

namespace KitArt {

engine::Bitmap Shirt(const Kit& kit) {
    engine::Bitmap picture(128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const float u = static_cast<float>(x) / 128;
            const float v = static_cast<float>(y) / 128;
            bool second = false;
            switch (kit.pattern) {
                // Eighteen upright stripes around the body, the odd ones in the trim colour. The
                // number is even, so the colours still alternate where the texture meets itself.
                case 1: second = static_cast<int>(u * 18) % 2 == 1; break;
                // Hoops stop at v 0.72, where the torso ends, which leaves the sleeves plain.
                case 2: second = v < 0.72F && static_cast<int>(v * 12) % 2 == 1; break;
                // On the torso u is 0.25 at the middle of the front and 0.75 at the middle of the
                // back, so this colours the whole +x half of the body rather than a central panel.
                case 3: second = u > 0.25F && u < 0.75F; break;
                // A slanting sash, 0.12 wide in u: its middle is at u 0.1 at the hem and about 0.6
                // at the collar.
                case 4: second = std::abs(u * 2 - v * 1.4F - 0.2F) < 0.12F; break;
                default: break;
            }
            Color color = second ? kit.trim : kit.shirt;
            // Collar, sleeve cuffs and hem in the trim colour.
            if ((v > 0.69F && v < 0.72F) || v > 0.97F || v < 0.02F) color = kit.trim;
            picture.At(x, y) = engine::Color32::From(color);
        }
    }
    return picture;
}

// The band covers the rows from three quarters to seven eighths of the height; at size 32 these
// are rows 24 to 27.
engine::Bitmap Plain(Color color, Color band, int size) {
    engine::Bitmap picture(size, size, engine::Color32::From(color));
    for (int y = size * 3 / 4; y < size * 7 / 8; ++y) {
        for (int x = 0; x < size; ++x) picture.At(x, y) = engine::Color32::From(band);
    }
    return picture;
}

engine::Bitmap Crest(Color color, std::uint32_t seed) {
    engine::Bitmap picture(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float dx = (static_cast<float>(x) - 15.5F) / 14;
            const float dy = (static_cast<float>(y) - 17) / 14;
            // The shield is 0.9 wide to each side in its upper part and narrows to 0.3 towards dy
            // -1. Pixels outside it keep the value the bitmap was created with.
            const bool shield = std::abs(dx) < 0.9F - std::max(0.0F, -dy) * 0.6F && dy > -1 && dy < 0.9F;
            if (!shield) continue;
            // Diagonal stripes, shifted by the seed. Comparing with 0 also works left of zero,
            // where an odd remainder is -1.
            const bool inner = (static_cast<int>((dx + dy + Hash(seed, 3)) * 4) % 2) == 0;
            picture.At(x, y) = engine::Color32::From(inner ? color : Color(1, 0.85F, 0.2F, 1));
        }
    }
    return picture;
}

// Scaling the colour scales its alpha too, so 0.04 is added back to bring an opaque skin to 1
// again.
engine::Bitmap SkinTone(Color skin) { return Plain(skin, skin * 0.96F + Color(0, 0, 0, 0.04F), 32); }

engine::Bitmap Face(Color skin, std::uint32_t seed) {
    // The sphere's texture: u runs around from the right side (+x) through the front, v from chin to crown.
    engine::Bitmap picture(128, 128, engine::Color32::From(skin));
    // Fills an ellipse with centre (u, v) and half-axes ru and rv, all in texture units. A later
    // call covers an earlier one.
    const auto paint = [&](float u, float v, float ru, float rv, Color color) {
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const float du = (static_cast<float>(x) / 128 - u) / ru;
                const float dv = (static_cast<float>(y) / 128 - v) / rv;
                if (du * du + dv * dv < 1) picture.At(x, y) = engine::Color32::From(color);
            }
        }
    };
    const float front = 0.25F;
    const Color brow = skin * (0.35F + 0.2F * Hash(seed, 1));
    paint(front - 0.045F, 0.60F, 0.03F, 0.012F, Color(brow.r, brow.g, brow.b, 1));
    paint(front + 0.045F, 0.60F, 0.03F, 0.012F, Color(brow.r, brow.g, brow.b, 1));
    paint(front, 0.37F, 0.035F + 0.015F * Hash(seed, 2), 0.012F, Color(0.55F, 0.25F, 0.22F, 1));
    // About half of the seeds get a darker patch below the mouth; it ends at v 0.34, just under
    // the mouth's lower edge.
    if (Hash(seed, 4) > 0.5F)
        paint(front, 0.28F, 0.07F, 0.06F, Color(skin.r * 0.7F, skin.g * 0.62F, skin.b * 0.55F, 1));
    return picture;
}

engine::Bitmap Iris(Color iris) {
    engine::Bitmap picture(32, 32, engine::Color32::From(Color(0.95F, 0.95F, 0.93F, 1)));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The iris is at the top of the texture, which the eye's mesh turns forward.
            const float v = static_cast<float>(y) / 32;
            // Rows run around the ball's axis, so a band of rows becomes a ring on the eye: rows
            // 26 to 28 take the iris colour and 29 to 31 the dark centre.
            if (v > 0.80F) picture.At(x, y) = engine::Color32::From(v > 0.9F ? Color(0.05F, 0.05F, 0.05F, 1) : iris);
        }
    }
    return picture;
}

engine::Bitmap Strands(std::uint32_t seed) {
    engine::Bitmap picture(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A grain is one pixel wide and six tall, which reads as upright streaks. The column
            // is added to the seed, so seeds one apart give the same pattern moved by one column.
            const float grain = Hash(seed + static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y / 6));
            picture.At(x, y) = engine::Color32::From(Color(grain, grain, grain, 1));
        }
    }
    return picture;
}

engine::Bitmap Digit(int digit, Color fill, Color edge) {
    // Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr int kSegments[10] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                          0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};
    constexpr int w = 48;
    constexpr int h = 72;
    engine::Bitmap picture(w, h);
    const auto bar = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0 - 2; y <= y1 + 2; ++y) {
            for (int x = x0 - 2; x <= x1 + 2; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const bool core = x >= x0 && x <= x1 && y >= y0 && y <= y1;
                auto& pixel = picture.At(x, y);
                // The fill overwrites anything, but the edge goes only on pixels that are still
                // clear. That way a later bar's outline cannot cut into an earlier bar where they
                // meet, whatever order they are drawn in.
                if (core) {
                    pixel = engine::Color32::From(fill);
                } else if (pixel.a == 0) {
                    pixel = engine::Color32::From(edge);
                }
            }
        }
    };
    // Out-of-range values are clamped, so 12 draws a 9 and -3 a 0.
    const int mask = kSegments[std::clamp(digit, 0, 9)];
    // Rows count from the bottom.
    if (mask & 1) bar(10, 60, 37, 66);
    if (mask & 2) bar(32, 38, 38, 64);
    if (mask & 4) bar(32, 8, 38, 34);
    if (mask & 8) bar(10, 5, 37, 11);
    if (mask & 16) bar(9, 8, 15, 34);
    if (mask & 32) bar(9, 38, 15, 64);
    if (mask & 64) bar(10, 33, 37, 39);
    return picture;
}

// Six square faces side by side: face 2 is all sky, face 3 all grass, and the others have a
// horizon, with brightened grass up to row 8 and sky above.
engine::Bitmap Environment() {
    constexpr int side = 16;
    engine::Bitmap strip(side * 6, side);
    const Color sky(0.55F, 0.68F, 0.85F, 1);
    const Color grass(0.22F, 0.42F, 0.2F, 1);
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                Color color = face == 2 ? sky : face == 3 ? grass : (y > side / 2 ? sky : grass * 1.2F);
                // Brightening the grass multiplied its alpha as well, so it is set back to 1.
                color.a = 1;
                strip.At(face * side + x, y) = engine::Color32::From(color);
            }
        }
    }
    return strip;
}

engine::Bitmap Flat(Color color) { return engine::Bitmap(8, 8, engine::Color32::From(color)); }

// Channels store a normal as half its value plus a half, so this is (0, 0, 1), a surface without
// relief.
engine::Bitmap FlatNormal() { return engine::Bitmap(8, 8, engine::Color32{128, 128, 255, 255}); }

// The picture holds eight squares of the chequer each way. The even number lets it repeat without
// two like squares meeting at the border.
engine::Bitmap Weave() {
    constexpr int side = 32;
    constexpr int cell = 4;
    engine::Bitmap picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Over the crossing thread on one square of the chequer, under it on the next; the slope across the
            // thread tilts the normal.
            const bool warpOnTop = ((x / cell) + (y / cell)) % 2 == 0;
            // Gives the pixel centre's place across the thread, from -0.375 to 0.375 over four
            // pixels. The sine turns that into a tilt of about -0.32 to 0.32, which makes the
            // thread look round.
            const float across = (static_cast<float>(warpOnTop ? x % cell : y % cell) + 0.5F) / cell - 0.5F;
            const float tilt = std::sin(across * kPi) * 0.35F;
            const Vector3 normal = engine::Normalized(warpOnTop ? Vector3(tilt, 0, 1) : Vector3(0, tilt, 1));
            picture.At(x, y) =
                engine::Color32::From(Color(normal.x * 0.5F + 0.5F, normal.y * 0.5F + 0.5F, normal.z * 0.5F + 0.5F, 1));
        }
    }
    return picture;
}

engine::Bitmap Mud(std::uint32_t seed) {
    constexpr int side = 32;
    engine::Bitmap picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Halving the coordinates gives 2 by 2 blocks of one shade, from 0.8 to 1.15 of the
            // base brown.
            const float grain = Hash(seed + static_cast<std::uint32_t>(x / 2), static_cast<std::uint32_t>(y / 2));
            const float shade = 0.8F + 0.35F * grain;
            picture.At(x, y) = engine::Color32::From(Color(0.36F * shade, 0.27F * shade, 0.17F * shade, 1));
        }
    }
    return picture;
}

engine::Bitmap BadgeMask() {
    engine::Bitmap picture(32, 32, engine::Color32{0, 0, 0, 255});
    // The upper bounds are excluded here, unlike in Digit's bar, so the first call fills 8 by 8
    // pixels.
    const auto fill = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) picture.At(x, y) = engine::Color32{255, 255, 255, 255};
        }
    };
    fill(12, 14, 20, 22);
    fill(2, 26, 7, 31);
    fill(25, 26, 30, 31);
    return picture;
}

}  // namespace KitArt
}  // namespace ZornSample
