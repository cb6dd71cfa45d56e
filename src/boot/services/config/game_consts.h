#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// Fixed names, paths and values that the services share.
namespace Game::GameConsts {

namespace Path {

constexpr std::string_view GameINIPath = "Config/GameINI/";
constexpr std::string_view ReddotConfigPath = "Config/GameINI/ReddotData";
constexpr std::string_view PreloadConfigPath = "Config/GameINI/PreloadAssets";
constexpr std::string_view QualityConfPath = "INI/ConfQuality";
constexpr std::string_view ConfHardWarePath = "INI/ConfHardWare";
constexpr std::string_view ConfCameraCullPath = "Config/GameINI/ConfCameraCull";
constexpr std::string_view GMConfigPath = "Config/GameINI/GMConfig";

/// The content folder of the 2D skeletal animations.
constexpr std::string_view SkeletonPath = "Skeleton2D/";

/// The CDN's and the object store's base, as RemoteCfg has it, followed by `dir` as it is. Throws
/// InvalidOperationError before RemoteCfg is initialised.
[[nodiscard]] std::string GetCDNPath(std::string_view dir);
[[nodiscard]] std::string GetOSSPath(std::string_view dir);

}  // namespace Path

namespace UI {
constexpr std::string_view s_default_icon = "default_icon";
}

namespace LogInfo {
constexpr std::string_view UnexpectedError = "An unexpected error occurred! Please check the context";
constexpr std::string_view ViewNotInitialized = "View has not been initialized, please call the Init method first";
constexpr std::string_view UnexpectedErrorFormat =
    "An unexpected error occurred! Please check the contex -- ScriptsName:{0} -- Identity{1}";
}  // namespace LogInfo

namespace TextureConfig {
constexpr engine::TextureFormat UIContentForamt = engine::TextureFormat::ETC2_RGBA8;
constexpr engine::TextureFormat DefaultForamt = engine::TextureFormat::ARGB32;
}  // namespace TextureConfig

namespace IntConst {
constexpr int HeroPortraitAssetSize = 512;
}

namespace GameSetting {
constexpr bool IsLumoGame = true;
}

}  // namespace Game::GameConsts
