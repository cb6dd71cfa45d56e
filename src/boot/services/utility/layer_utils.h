#pragma once

#include <string_view>

namespace engine {
class Camera;
}

namespace Game {

/// The render layers of the system's named layers, looked up once they are defined.
class LayerUtils {
public:
    LayerUtils() = delete;

    [[nodiscard]] static int DefaultLayer() { return Cached(sDefault, "Default"); }
    [[nodiscard]] static int EntityLayer() { return Cached(sEntity, "Entity"); }
    [[nodiscard]] static int UILayer() { return Cached(sUI, "UI"); }
    [[nodiscard]] static int HideLayer() { return Cached(sHide, "UIHide"); }
    [[nodiscard]] static int PointToObjectLayer() { return Cached(sPointToObject, "PointToObject"); }
    [[nodiscard]] static int EffectLayer() { return Cached(sEffect, "Effect"); }
    [[nodiscard]] static int TerrainLayer() { return Cached(sTerrain, "Terrain"); }
    [[nodiscard]] static int BuildingLayer() { return Cached(sBuilding, "Building"); }
    [[nodiscard]] static int ObjectLayer() { return Cached(sObject, "Object"); }
    [[nodiscard]] static int SkyBoxLayer() { return Cached(sSkyBox, "Skybox"); }
    [[nodiscard]] static int AvatarLayer() { return Cached(sAvatar, "Avatar"); }

private:
    /// -1, and asked again next time, for a name that is not defined.
    static int Cached(int& cache, std::string_view name);

    static inline int sDefault = -1, sEntity = -1, sUI = -1, sHide = -1, sPointToObject = -1, sEffect = -1,
                      sTerrain = -1, sBuilding = -1, sObject = -1, sSkyBox = -1, sAvatar = -1;
};

}  // namespace Game

namespace Game::UICameraTools {

/// The first enabled camera, in the engine's order, that draws `layer`; null if there is none.
[[nodiscard]] engine::Camera* FindCameraForLayer(int layer);

}  // namespace Game::UICameraTools
