#include "matchview/players/player_make_mgr.h"

#include <algorithm>

#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "matchview/playback/g2_file_load.h"
#include "matchview/players/circle_text.h"
#include "matchview/players/player_bones.h"
#include "presentation/images/file_load_image.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;
using Zorn::Core::Utility::Log::PrintWarning;

constexpr std::string_view kPackageTextures = "Model/PlayMatch/Player_Default/Tex/";
constexpr std::string_view kPackageMaterials = "Model/PlayMatch/Player_Default/Materials/";
constexpr std::string_view kNameRoot = "PlayerContainer/player_model_name_rt_p";
constexpr std::string_view kNameGrid = "PlayerContainer/player_model_name_rt_p/Canvas/Grid";
// The name texture is a grid of cells of this size, five to a row. GetResMaterialByData turns a
// player's slot into a cell with these numbers, so they must match the layout of the grid nodes in
// the scene.
constexpr int kNameCellWidth = 200;
constexpr int kNameCellHeight = 80;
constexpr int kNameCellsPerRow = 5;
// The slot in `_bonesTrans` whose node AddMesh makes the root bone of each new renderer.
constexpr std::int32_t kHipsSlot = 2;

bool Holds(const std::vector<std::string>& list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}

bool IsNumberType(std::string_view type) { return type == "kitnumbers" || type == "shortsnumbers"; }

/// The name of a shirt or shorts number texture for one slot, with its kit folder.
std::string NumberTexture(const Lod1TextureRow& row, const DreyPlayerModuleExConfig* look) {
    // A missing look becomes -1, which returns "number_none" below, so `look` is known to be set
    // by the time its kit is read.
    const std::int32_t number = look ? look->Num : -1;
    const std::string prefix = row.type == "kitnumbers" ? "jersey_number_" : "short_number_";
    const bool isTens = row.slot == "jerseyNumberShirt_Tens" || row.slot == "jerseyNumberShorts_Tens";
    // Below 10 the tens place stays blank instead of showing a leading zero. Number 7 gives
    // "number_none" for the tens slots and digit 7 for the others.
    if (number < 0 || (isTens && number < 10)) return "number_none";
    // Just the last two digits can show: 23 gives tens 2 and units 3, 10 gives 1 and 0, and 123
    // would give 2 and 3.
    const auto digit = isTens ? (number % 100) / 10 : number % 10;
    const std::string kit = look->TeamKitTypeTechId == 0 ? "kit_home/" : "kit_away/";
    return kit + prefix + std::to_string(digit);
}

/// The packaged stand-in of a texture that was not downloaded.
std::string FallbackName(const std::string& name, std::int32_t showId, const DreyPlayerModuleExConfig* look) {
    if (name == "eyes_") return "eyes_3_cm";
    if (name == "crest_cm") return "number_none";
    if (name == "jersey_cm" || name == "shorts_cm" || name == "socks_cm") {
        std::string kit = "kit_home/";
        // Index 0 is tested before the kit type, so that player gets the goalkeeper folder whether
        // his team wears home or away.
        if (DreyG2FileLoad::GetIndexByShowPlayerId(showId) == 0) {
            kit = "kit_goalkeeper/";
        } else if (look && look->TeamKitTypeTechId != 0) {
            kit = "kit_away/";
        }
        return kit + name;
    }
    // Other names pass through unchanged. That includes the number textures, which already carry
    // their kit folder, as in "kit_home/jersey_number_7".
    return name;
}

// Hair flips v alone, shoes flip u alone, and the other parts flip both. The pair (0.25, 0.1)
// becomes (0.25, 0.9) for "hairlod", (0.75, 0.1) for "bodyshoelod" and (0.75, 0.9) elsewhere.
// AddMeshByData applies the same rule to both UV sets.
engine::Vector2 FlipUv(std::string_view part, float u, float v) {
    if (part == "hairlod") return {u, 1 - v};
    if (part == "bodyshoelod") return {1 - u, v};
    return {1 - u, 1 - v};
}

}  // namespace

// The bind poses get their full size here, since AddBonesAndBindPose only overwrites the existing
// elements. Clear also fills the constant tables on this first call.
DreyPlayerMakeMgr::DreyPlayerMakeMgr() {
    _bindPoses.assign(BonesNums, engine::Matrix4(1));
    Clear();
}

// Runs before and after a build. It empties the job's maps as well as letting go of them, so
// nothing may read them afterwards. The cut name texture and the found name cells are kept, which
// lets NameTexture still answer and spares a new search of the scene.
void DreyPlayerMakeMgr::Clear() {
    _bonesTrans.clear();
    _nameTextRt = nullptr;
    _modelGamePlayerId = -1;
    _modelBaseTraObj = {};
    _modelPlayerDb = nullptr;
    // The maps are the job's: the build leaves it nothing to hold on to.
    if (_allPartConfigData) _allPartConfigData->Clear();
    if (_allTexNamePathData) _allTexNamePathData->Clear();
    _allPartConfigData = nullptr;
    _allTexNamePathData = nullptr;
    if (_playerNameBaseObj) _playerNameBaseObj->SetActive(false);
    _tempHaveOldPartList.clear();
    _allPlayerPartList.clear();
    IsInMakeModel = false;
    // The tables are filled once, by the constructor's call; later calls find them in place. The
    // first list names the parts whose existing mesh is kept, the second those removed and made
    // anew, and no part may be in both.
    if (_notNeedReloadMesh.empty()) {
        _notNeedReloadMesh = {"shorts", "bodyskinlod", "bodyshoelod", "bodysocklod", "headlod", "eyeslod"};
        _needReloadMesh = {"hairlod", "jersey"};
        // Each of the eight parts has its own render queue above PartDefaultRenderQueue, which is
        // what a part not listed here receives.
        _allPartRenderQueue = {{"jersey", 3201},      {"shorts", 3202},  {"bodyskinlod", 3203}, {"bodyshoelod", 3204},
                               {"bodysocklod", 3205}, {"headlod", 3206}, {"eyeslod", 3207},     {"hairlod", 3208}};
        // Indexed by the player's HairColorCode, so the order of the entries is part of the data's
        // meaning. The valid codes are 0 to 13.
        _hairColorList = {{0.9294F, 0.6745F, 0.3412F},  {0.0549F, 0.0549F, 0.051F},  {0.6275F, 0.4667F, 0.2549F},
                          {0.12157F, 0.0863F, 0.0549F}, {1.0F, 0.8235F, 0.5255F},    {0.4314F, 0.302F, 0.1686F},
                          {0.2314F, 0.1569F, 0.0863F},  {0.4706F, 0.1725F, 0.0314F}, {0.7843F, 0.7843F, 0.8118F},
                          {0.3216F, 0.3255F, 0.3333F},  {0.2039F, 0.3529F, 0.2039F}, {0.149F, 0.2471F, 0.4039F},
                          {0.7686F, 0.4549F, 0.2667F},  {0.5765F, 0.2275F, 0.0863F}};
    }
}

void DreyPlayerMakeMgr::FinishMake(std::int32_t showId) const { DreyPlayerDLRes::SetPlayerMakeFinish(showId); }

void DreyPlayerMakeMgr::LoadPlayerModel(std::int32_t showId, engine::Ref<engine::Node> modelBase,
                                        const DreyPlayerModuleExConfig* appearance, PlayerParts* allPartConfigData,
                                        PlayerTextures* allTexNamePathData, bool isOnlyLocalMesh) {
    // A match build needs a valid show id and an appearance; a mesh-only build needs neither, but
    // both need a model node. A refused request is still reported as finished.
    if ((!isOnlyLocalMesh && (showId < 0 || !appearance || appearance->PlayerId < 0)) || !modelBase) {
        FinishMake(showId);
        return;
    }
    // Has to come before the new pointers are stored: Clear empties whichever maps are held, so
    // calling it after the assignments would wipe the data about to be built.
    Clear();
    _modelGamePlayerId = showId;
    _modelBaseTraObj = modelBase;
    // The bind poses are taken from the bones' world matrices later in the build, so a scale left
    // on the model node would be carried into them.
    modelBase->SetLocalScale(engine::Vector3(1));
    _modelPlayerDb = appearance;
    _allPartConfigData = allPartConfigData;
    _allTexNamePathData = allTexNamePathData;
    if (isOnlyLocalMesh && !allPartConfigData) {
        Clear();
        return;
    }
    LoadModel(isOnlyLocalMesh);
}

void DreyPlayerMakeMgr::LoadModel(bool isOnlyLocalMesh) {
    // Copied because Clear resets the member to -1.
    const auto showId = _modelGamePlayerId;
    if (!_modelBaseTraObj || !_allPartConfigData || _allPartConfigData->empty()) {
        PrintWarning(std::string(_modelBaseTraObj ? "MakePlayer LoadModel allPartConfigData Empty Error "
                                                  : "MakePlayer LoadModel baseTra Empty Error ") +
                     std::to_string(showId));
        FinishMake(showId);
        Clear();
        return;
    }
    // Comes before any mesh is made, because AddMesh hands these bones to the renderer and
    // AddMeshByData copies the bind poses into the mesh.
    if (_bonesTrans.empty()) AddBonesAndBindPose();
    // Must precede the loop: it records which parts BuildPart has to skip, removes the old shirt
    // and hair so that they are not found again, and picks up the name texture that the shirt's
    // material needs.
    if (!isOnlyLocalMesh) ReuseSharedParts();

    for (const auto& [partName, files] : *_allPartConfigData) {
        if (partName.empty() || files.empty()) continue;
        // The try block is inside the loop so that a FormatError from one part's records costs
        // that part alone and the loop goes on to the next.
        try {
            BuildPart(partName, files, isOnlyLocalMesh);
        } catch (const std::exception& error) {
            PrintWarning(std::string("Load All Model Error :") + error.what());
        }
    }
    if (!isOnlyLocalMesh) FinishMake(showId);
    // Clear waits until the loop is over, since it empties the very map being walked.
    Clear();
}

// Fills two arrays with the same slot numbering: the bone's node and its bind pose. The numbers in
// the vertex records index both, so they must stay in step.
void DreyPlayerMakeMgr::AddBonesAndBindPose() {
    _bonesTrans.assign(BonesNums, {});
    std::ranges::fill(_bindPoses, engine::Matrix4(1));
    engine::Ref<engine::Node> root;
    for (auto* child : _modelBaseTraObj->Children()) {
        if (child->Name() == DreyPlayerBones::NameOf(EPlayerBoneName::Reference)) {
            root = child;
            break;
        }
    }
    // Without a "Reference" node directly under the model, all slots stay empty and the bind poses
    // stay identity, but the meshes are still built.
    if (!root) return;
    root->ForEachNode(
        [&](engine::Node& node) {
            if (!node.ActiveInHierarchy()) return;
            if (const auto bone = DreyPlayerBones::Find(node.Name()))
                _bonesTrans[static_cast<std::size_t>(bone->BoneIndex)] = &node;
        },
        engine::Inactive::Skip);
    // A slot whose bone was not found keeps the identity matrix set above.
    for (std::size_t slot = _bonesTrans.size(); slot-- > 0;) {
        if (_bonesTrans[slot]) _bindPoses[slot] = _bonesTrans[slot]->WorldToLocal();
    }
}

void DreyPlayerMakeMgr::ReuseSharedParts() {
    const auto slot = DreyG2FileLoad::GetIndexAllByShowPlayerId(_modelGamePlayerId);
    // The name cells are known only if SetPlayerName has run. Otherwise `_nameTextRt` stays null
    // and the shirt's material gets no name texture.
    if (slot >= 0 && _modelPlayerDb && _modelPlayerDb->PlayerId >= 0) {
        if (const auto cell = _playerNameText.find(slot); cell != _playerNameText.end() && cell->second) {
            const auto circle = cell->second->GetComponent<DreyCircleText>();
            if (circle && circle->Camera) _nameTextRt = circle->Camera->targetTexture;
        }
    }
    // A part that already has a skinned renderer gets a fresh material and is noted, so BuildPart
    // leaves it alone. A part without one is not noted and is built from the records like the
    // others.
    for (const auto& part : _notNeedReloadMesh) {
        const auto child = _modelBaseTraObj->Find(part);
        const auto renderer = child ? child->GetComponent<engine::SkinnedRenderer>() : nullptr;
        if (!renderer) continue;
        renderer->materials = {GetResMaterialByData(part)};
        _allPlayerPartList.push_back(renderer);
        _tempHaveOldPartList.push_back(part);
    }
    for (const auto& part : _needReloadMesh) {
        const auto child = _modelBaseTraObj->Find(part);
        if (!child) continue;
        child->SetActive(false);
        // Detached as well as destroyed, so that BuildPart's search by name under the model cannot
        // return the old node and creates a new one.
        child->SetParent({});
        engine::DestroyNow(child);
    }
}

void DreyPlayerMakeMgr::BuildPart(const std::string& partName, const PartSections& files, bool isOnlyLocalMesh) {
    if (Holds(_tempHaveOldPartList, partName)) return;
    auto part = _modelBaseTraObj->Find(partName);
    if (!part) part = engine::Node::Create(partName, _modelBaseTraObj);
    part->SetLocalPosition({});
    part->SetLayer(DreyPlayerShadow);

    for (const auto& [fileName, records] : files) {
        if (fileName.empty() || !runtime::Contains(fileName, MeshContainsName) || !records) continue;
        // The head's file carries the head and then the eyes.
        int counted = 0;
        // Records with a negative chunk id are passed over without being counted, so they do not
        // shift the numbering. With chunk ids -1, 4 and 5, the record with 4 is number 0 and goes
        // to "headlod", and the one with 5 is number 1 and goes to "eyeslod".
        for (const auto& mesh : records->Records<SimpleMeshJsonData>()) {
            if (mesh.chunk_id < 0) continue;
            const int number = counted++;
            if (partName == "headlod" && number != 0) continue;
            if (partName == "eyeslod" && number != 1) continue;
            AddMesh(partName, mesh, part, isOnlyLocalMesh);
        }
    }
}

SectionPointer DreyPlayerMakeMgr::GetDataByPartAndFileName(std::string_view partName, std::string_view fileName) const {
    const auto* part = _allPartConfigData ? _allPartConfigData->Find(partName) : nullptr;
    const auto* file = part ? part->Find(fileName) : nullptr;
    if (!file || !*file) {
        PrintError("GetDataByPartAndFileName Error :{0}, fileName :{1}", partName, fileName);
        return nullptr;
    }
    return *file;
}

void DreyPlayerMakeMgr::AddMesh(const std::string& partName, const SimpleMeshJsonData& record,
                                const engine::Ref<engine::Node>& part, bool isOnlyLocalMesh) {
    if (!part || record.file_vb_id < 0 || record.file_ib_id < 0) return;
    auto renderer = part->GetComponent<engine::SkinnedRenderer>();
    // A shared part that already has a mesh keeps it and skips to the material. Anything else is
    // built from the two buffers the record names: a file_vb_id of 3 reads the section
    // "vertex_buffer_3" of the same part.
    if (!(Holds(_notNeedReloadMesh, partName) && renderer && renderer->mesh)) {
        const auto vertices = GetDataByPartAndFileName(partName, "vertex_buffer_" + std::to_string(record.file_vb_id));
        const auto indices = GetDataByPartAndFileName(partName, "index_buffer_" + std::to_string(record.file_ib_id));
        if (!vertices || !indices || vertices->Empty() || indices->Empty()) return;
        // Throws on damaged records, and does so before the renderer is added, so a bad part does
        // not gain a half-filled one.
        auto mesh = AddMeshByData(partName, *vertices, *indices);
        mesh->SetName(part->Name());
        renderer = part->GetOrAddComponent<engine::SkinnedRenderer>();
        // Set in slot order, the same order as the mesh's bind poses and the bone indices of its
        // vertices.
        renderer->bones = _bonesTrans;
        renderer->rootBone = _bonesTrans.size() > kHipsSlot ? _bonesTrans[kHipsSlot] : engine::Ref<engine::Node>();
        renderer->mesh = std::move(mesh);
        renderer->castsShadows = false;
    }
    if (!renderer) {
        PrintWarning("MakePlayer LoadModel AddMesh Mesh Error");
        return;
    }
    // The mesh-only build stops here; a match build supplies the material, either through
    // ReuseSharedParts or below.
    if (isOnlyLocalMesh) return;
    renderer->materials = {GetResMaterialByData(partName)};
    _allPlayerPartList.push_back(renderer);
    if (!renderer->materials.front()) PrintWarning("MakePlayer LoadModel AddMesh Material Error !");
}

std::shared_ptr<engine::Mesh> DreyPlayerMakeMgr::AddMeshByData(const std::string& partName, const SectionMap& vertices,
                                                               const SectionMap& indices) const {
    const auto corners = indices.Records<IndexBufferJsonData>();
    const auto points = vertices.Records<VertexBufferJsonData>();
    if (corners.empty()) throw runtime::FormatError("The index buffer of " + partName + " holds no indices.");

    engine::MeshData data;
    data.indices.reserve(corners.size());
    for (const auto& corner : corners) {
        // Negative indices are dropped before the check for whole triangles, so seven records with
        // one negative index count as six and pass.
        if (corner.Index < 0) continue;
        // Without this check a bad index would reach the mesh and point past its vertex arrays.
        if (static_cast<std::size_t>(corner.Index) >= points.size())
            throw runtime::FormatError(
                fmt::format("The index {} of {} lies beyond its {} vertices.", corner.Index, partName, points.size()));
        data.indices.push_back(static_cast<std::uint32_t>(corner.Index));
    }
    if (data.indices.size() % 3 != 0)
        throw runtime::FormatError(
            fmt::format("The {} indices of {} make no whole triangles.", data.indices.size(), partName));
    // Mirroring x turns the triangles over; swapping two corners turns them back.
    for (std::size_t first = 0; first < data.indices.size(); first += 3)
        std::swap(data.indices[first], data.indices[first + 2]);

    const auto count = points.size();
    data.positions.resize(count);
    data.normals.resize(count);
    data.tangents.resize(count);
    data.uv.resize(count);
    data.uv2.resize(count);
    data.colors.resize(count);
    data.boneWeights.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& v = points[i];
        // Positions are divided by 100 and mirrored in x: (120, 50, 10) becomes (-1.2, 0.5, 0.1).
        // Normals and tangents are mirrored too, to stay in line with the surface, but not scaled.
        data.positions[i] = {-v.position_0 / 100, v.position_1 / 100, v.position_2 / 100};
        data.normals[i] = {-v.normal_0, v.normal_1, v.normal_2};
        data.tangents[i] = {-v.tangent_0, v.tangent_1, v.tangent_2, 0};
        data.uv[i] = FlipUv(partName, v.uv1_0, v.uv1_1);
        data.uv2[i] = FlipUv(partName, v.uv2_0, v.uv2_1);
        data.colors[i] = engine::Color(v.color_0, v.color_1, v.color_2, 1);
        const std::array<std::int32_t, 4> bones = {v.bone_index_0, v.bone_index_1, v.bone_index_2, v.bone_index_3};
        // A bone index selects an entry of `_bonesTrans` and of the bind poses, both BonesNums
        // long, so anything outside 0 to BonesNums - 1 rejects the whole part.
        for (const auto bone : bones) {
            if (bone < 0 || bone >= BonesNums)
                throw runtime::FormatError(
                    fmt::format("The bone {} of {} is no slot of the skeleton.", bone, partName));
        }
        data.boneWeights[i] = {{bones[0], bones[1], bones[2], bones[3]},
                               {v.bone_weights_0, v.bone_weights_1, v.bone_weights_2, v.bone_weights_3}};
    }
    data.bindPoses = _bindPoses;
    return std::make_shared<engine::Mesh>(std::move(data));
}

std::shared_ptr<engine::Texture2D> DreyPlayerMakeMgr::GetDlTgaPath(std::string_view textureType,
                                                                   std::string_view textureName) const {
    const auto* images = _allTexNamePathData ? _allTexNamePathData->Find(textureType) : nullptr;
    if (!images) return nullptr;
    const auto* bytes = images->Find(textureName);
    // Eye textures may be listed under a longer name than the table asks for, so a partial match
    // is accepted when the exact name is absent: "eyes_" would accept "eyes_5_cm". If several
    // names fit, the first one met is taken.
    if (!bytes && textureType == "eyetex") {
        for (const auto& [name, file] : *images) {
            if (runtime::Contains(name, textureName)) {
                bytes = &file;
                break;
            }
        }
    }
    // A failed download can leave an entry without bytes, which counts the same as no entry.
    if (!bytes || !*bytes || (*bytes)->empty()) return nullptr;
    try {
        return FileLoadImage::LoadTga(runtime::ByteView(**bytes));
    } catch (const std::exception& error) {
        // A damaged download is as good as none: the package's stand-in takes its place.
        PrintWarning("The texture {0} of {1} cannot be decoded: {2}", textureName, textureType, error.what());
        return nullptr;
    }
}

std::shared_ptr<engine::Texture> DreyPlayerMakeMgr::TextureForRow(const Lod1TextureRow& row) const {
    std::string name = row.source;
    std::shared_ptr<engine::Texture2D> texture;
    // Number textures are named from the shirt number and taken straight from the package; the
    // downloads are not searched for them.
    if (IsNumberType(row.type)) {
        name = NumberTexture(row, _modelPlayerDb);
    } else {
        texture = GetDlTgaPath(row.type, name);
    }
    if (!texture)
        texture = FileLoadImage::LoadResTga(std::string(kPackageTextures) +
                                            FallbackName(name, _modelGamePlayerId, _modelPlayerDb));
    if (!texture) return nullptr;
    // Number and crest images are clamped, so they do not tile, and point-filtered, so
    // neighbouring pixels are not blended. The weave pattern has to tile and therefore repeats.
    if (IsNumberType(row.type) || row.type == "cresttex") {
        texture->SetWrap(engine::WrapMode::Clamp);
        texture->SetFilter(engine::FilterMode::Point);
    } else if (row.slot == "weavePatternNormalMap") {
        texture->SetWrap(engine::WrapMode::Repeat);
    }
    return texture;
}

// Makes a new material on each call, so what is set here for one player does not change another's.
// Returns null when the part has no complete entry in the material tables or no shader can be
// found.
std::shared_ptr<engine::Material> DreyPlayerMakeMgr::GetResMaterialByData(const std::string& partName) {
    const auto info = DreyPlayerLod1MatData::GetMatInfo(partName);
    if (partName.empty() || !info.textures || info.materialName.empty() || info.shaderName.empty()) return nullptr;
    auto shader = engine::Shader::Find(info.shaderName);
    // When the shader cannot be found by name, it is taken from the packaged material named after
    // the part.
    if (!shader) {
        const auto loader = Zorn::Core::AssetLoader::Instance;
        const auto request = loader ? loader->LoadAsset(std::string(kPackageMaterials) + partName) : nullptr;
        const auto packaged = request ? request->ConvertTo<engine::Material>() : nullptr;
        if (packaged) shader = packaged->GetShader();
    }
    if (!shader) return nullptr;

    auto material = std::make_shared<engine::Material>(shader);
    material->SetName(info.materialName);
    material->allowsInstancing = true;
    const auto queue = _allPartRenderQueue.find(partName);
    material->SetRenderQueue(queue != _allPartRenderQueue.end() ? queue->second : PartDefaultRenderQueue);

    for (const auto& row : *info.textures) {
        if (row.slot.empty() || row.source.empty() || row.type.empty()) continue;
        // The environment map is a cube map, which TextureForRow does not load, so it is read from
        // the package and bound here.
        if (row.slot == "envDiffuseTexture") {
            if (auto cube = FileLoadImage::LoadResCubeMap(std::string(kPackageTextures) + "env/" + row.source))
                material->SetTexture(engine::PropertyId("_envDiffuseTexture"), std::move(cube));
            continue;
        }
        if (auto texture = TextureForRow(row)) {
            // The slot name with an underscore in front is the shader property, as in
            // "_weavePatternNormalMap". The diffuse texture is the exception and goes to
            // "_MainTex".
            const auto property = row.slot == "diffuseTexture" ? std::string("_MainTex") : "_" + row.slot;
            material->SetTexture(engine::PropertyId(property), std::move(texture));
        }
    }
    const std::int32_t number = _modelPlayerDb ? _modelPlayerDb->Num : -1;
    // Both switches are 1 for a number of one digit, and also for a missing one, which counts as
    // -1. Number 9 gives 1 and number 10 gives 0.
    material->SetFloat(engine::PropertyId("_NumberSwitch0"), number <= 9 ? 1.0F : 0.0F);
    material->SetFloat(engine::PropertyId("_Number_Switch"), number <= 9 ? 1.0F : 0.0F);

    if (partName == "hairlod") {
        const auto code = _modelPlayerDb ? _modelPlayerDb->HairColorCode : -1;
        // A missing appearance or a code outside the table gives black instead of reading past the
        // list.
        const bool known = code >= 0 && static_cast<std::size_t>(code) < _hairColorList.size();
        material->SetColor(engine::PropertyId("_HairColor"),
                           known ? _hairColorList[static_cast<std::size_t>(code)] : engine::kBlack);
    }
    // During a build `_nameTextRt` is set only by ReuseSharedParts, and only for a slot of 0 or
    // more, so the cell computed here has no negative position.
    if (partName == "jersey" && _nameTextRt) {
        const auto slot = DreyG2FileLoad::GetIndexAllByShowPlayerId(_modelGamePlayerId);
        // Slot 7 lies in row 1 and column 2, which puts its cell at x 400 and y 80.
        const auto row = slot / kNameCellsPerRow;
        const engine::Rect cell{static_cast<float>(slot % kNameCellsPerRow * kNameCellWidth),
                                static_cast<float>(kNameCellHeight * row), static_cast<float>(kNameCellWidth),
                                static_cast<float>(kNameCellHeight)};
        _nameTex2D = FileLoadImage::TextureToTexture2D(
            nullptr, _nameTextRt, engine::WrapMode::Clamp, engine::FilterMode::Point,
            {static_cast<float>(kNameCellWidth), static_cast<float>(kNameCellHeight)}, cell);
        if (_nameTex2D) material->SetTexture(engine::PropertyId("_jersey_nameBound"), _nameTex2D);
    }
    return material;
}

// Cell 0 stands for the whole set: while it is known, the scene is not searched again. Otherwise
// the old cells are forgotten and looked up anew, so a call made before the grid exists can be
// repeated later.
void DreyPlayerMakeMgr::InitPlayerNameText() {
    if (const auto first = _playerNameText.find(0); first != _playerNameText.end() && first->second) return;
    _playerNameText.clear();
    _playerNameBaseObj = engine::FindNode(kNameRoot);
    const auto grid = engine::FindNode(kNameGrid);
    if (!grid) return;
    for (int i = 0; i < grid->ChildCount(); ++i) {
        // Cells are found by their number as a name, not by their position among the children,
        // because that number is the player's slot.
        const auto cell = grid->Find(std::to_string(i));
        if (!cell) continue;
        _playerNameText[i] = cell;
        // The cells share one name texture, so the first camera found supplies it; the loop goes
        // on only to collect the remaining cells.
        if (_nameTextRt) continue;
        const auto circle = cell->GetComponent<DreyCircleText>();
        if (circle && circle->Camera) _nameTextRt = circle->Camera->targetTexture;
    }
}

void DreyPlayerMakeMgr::SetPlayerName(std::int32_t showId, const DreyPlayerModuleExConfig* appearance) {
    InitPlayerNameText();
    const auto slot = DreyG2FileLoad::GetIndexAllByShowPlayerId(showId);
    if (!appearance || slot < 0 || appearance->PlayerId < 0) return;
    const auto cell = _playerNameText.find(slot);
    if (cell == _playerNameText.end() || !cell->second) return;
    const auto circle = cell->second->GetOrAddComponent<DreyCircleText>();
    circle->radius = 120;
    circle->SetDirty();
    const auto text = cell->second->GetOrAddComponent<engine::Text>();
    // A player without a jersey name gets an empty text, which also replaces whatever name the
    // cell held before.
    text->SetText(appearance->PlayerJerseyName.value_or(""));
    text->SetColor(engine::kBlack);
    // Switched on once a name has been written; Clear switches it off again.
    if (_playerNameBaseObj) _playerNameBaseObj->SetActive(true);
}

}  // namespace Game
