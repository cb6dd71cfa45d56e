#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/singleton.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/node.h"
#include "matchview/players/lod1_materials.h"
#include "matchview/players/player_dl_res.h"
#include "matchview/players/player_module_config.h"

namespace Game {

/// Turns one player's section records and textures into a skinned player under his model node: it binds the model's
/// own skeleton (the node "Reference" and the bones below it, standing in their bind pose), makes one skinned mesh per
/// body part from the vertex and index records, and one material per part from the material tables, with the kit,
/// face and hair textures, the shirt number and the name cut from the shared name texture.
///
/// The shared parts that the default model put on a model node are kept and only given new materials; the shirt and
/// the hair are made anew each time. A part whose files are damaged is left out with a warning; the others are still
/// built. Every build runs to its end inside the call and, for a match player, reports the make finished to its job.
/// Main thread only.
class DreyPlayerMakeMgr : public Zorn::Core::TSingleton<DreyPlayerMakeMgr> {
public:
    static constexpr int DreyPlayerShadow = 14;
    static constexpr std::string_view MeshContainsName = "simple_mesh";
    static constexpr int PartDefaultRenderQueue = 3200;
    static constexpr int BonesNums = engine::kMaxBones;

    /// Builds the player. `isOnlyLocalMesh` is for the default model (show id 999, no appearance): meshes alone.
    /// The maps are the job's; the build empties them.
    void LoadPlayerModel(std::int32_t showId, engine::Ref<engine::Node> modelBase,
                         const DreyPlayerModuleExConfig* appearance, PlayerParts* allPartConfigData,
                         PlayerTextures* allTexNamePathData, bool isOnlyLocalMesh);

    /// Writes the player's name, in black and bent, into his cell of the name texture.
    void SetPlayerName(std::int32_t showId, const DreyPlayerModuleExConfig* appearance);

    void Clear();

    /// The records of one section file of a part; none, with an error in the log, when there are none.
    [[nodiscard]] SectionPointer GetDataByPartAndFileName(std::string_view partName, std::string_view fileName) const;

    /// A downloaded texture, decoded; none when it is missing or cannot be decoded.
    [[nodiscard]] std::shared_ptr<engine::Texture2D> GetDlTgaPath(std::string_view textureType,
                                                                  std::string_view textureName) const;

    /// Set by the gameplay module while it wants no build to start; cleared by every build.
    bool IsInMakeModel = false;

    /// The last name texture cut for a shirt.
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& NameTexture() const { return _nameTex2D; }

private:
    friend TSingleton;
    DreyPlayerMakeMgr();

    void LoadModel(bool isOnlyLocalMesh);
    void AddBonesAndBindPose();
    void ReuseSharedParts();
    void BuildPart(const std::string& partName, const PartSections& files, bool isOnlyLocalMesh);
    void AddMesh(const std::string& partName, const SimpleMeshJsonData& record, const engine::Ref<engine::Node>& part,
                 bool isOnlyLocalMesh);
    [[nodiscard]] std::shared_ptr<engine::Mesh> AddMeshByData(const std::string& partName, const SectionMap& vertices,
                                                              const SectionMap& indices) const;
    [[nodiscard]] std::shared_ptr<engine::Material> GetResMaterialByData(const std::string& partName);
    [[nodiscard]] std::shared_ptr<engine::Texture> TextureForRow(const Lod1TextureRow& row) const;
    void InitPlayerNameText();
    void FinishMake(std::int32_t showId) const;

    std::vector<std::string> _notNeedReloadMesh;
    std::vector<std::string> _needReloadMesh;
    std::vector<engine::Color> _hairColorList;
    std::unordered_map<std::string, int> _allPartRenderQueue;

    std::vector<engine::Ref<engine::Node>> _bonesTrans;
    std::vector<engine::Matrix4> _bindPoses;
    std::shared_ptr<engine::RenderTexture> _nameTextRt;
    std::shared_ptr<engine::Texture2D> _nameTex2D;
    std::vector<std::string> _tempHaveOldPartList;
    std::vector<engine::Ref<engine::SkinnedRenderer>> _allPlayerPartList;

    std::int32_t _modelGamePlayerId = -1;
    engine::Ref<engine::Node> _modelBaseTraObj;
    const DreyPlayerModuleExConfig* _modelPlayerDb = nullptr;
    PlayerParts* _allPartConfigData = nullptr;
    PlayerTextures* _allTexNamePathData = nullptr;

    engine::Ref<engine::Node> _playerNameBaseObj;
    std::unordered_map<std::int32_t, engine::Ref<engine::Node>> _playerNameText;
};

}  // namespace Game
