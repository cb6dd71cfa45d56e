/*
 * Keeps shared constants in two classes that cannot be instantiated, with a few accessors for
 * values that need code. Idle and Run feed AnimationIdleAndRun, while TroopKinds and TroopSizes
 * feed TroopModels, which passes each pair to TroopModel. The string constants are views of
 * literals, so they own nothing and stay valid for the whole run. Of the data members only
 * worldResNameColor can change, and WorldResNameColor() may fill it in when it is read.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/wait.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace Game {

/// Names, colours and numbers that the gameplay module and the services share. The module reads most of them; they are
/// written here once so that both sides agree. Main thread only.
class StringDefine {
public:
    StringDefine() = delete;

    // Channels are red, green, blue and alpha from 0 to 1, each a byte divided by 255: 0.58431375
    // is 149 / 255. UITabExNormalColorS holds the same colour as text, so the two must change
    // together.
    static constexpr engine::Color UITabExNormalColor{0.58431375F, 0.56078434F, 0.47843137F, 1};
    static constexpr engine::Color UITabExpPressedColor{0.6901961F, 0.96862745F, 1, 1};
    // Alpha is 201 / 255 like the other three channels, so this grey is translucent when blended,
    // unlike the two label greys below, whose alpha is 1.
    static constexpr engine::Color ColorGray{0.7882353F, 0.7882353F, 0.7882353F, 0.7882353F};
    static constexpr engine::Color MapGreenColor{0.36078432F, 0.9490196F, 0.47058824F, 0.54901963F};
    static constexpr engine::Color MapWeiColor{1, 0.5176471F, 0, 0.54901963F};
    static constexpr engine::Color MapShuColor{1, 0.9647059F, 0, 0.54901963F};
    static constexpr engine::Color MapWuColor{0, 0.25882354F, 1, 0.54901963F};
    static constexpr engine::Color HeroFightLabGrayColor{0.78039217F, 0.78039217F, 0.78039217F, 1};
    static constexpr engine::Color HeroNameLabGrayColor{0.83137256F, 0.83137256F, 0.83137256F, 1};
    static constexpr engine::Color ZhouRedColor{0.8117647F, 0, 0, 0.5019608F};
    static constexpr std::int32_t MoneyIconSize = 26;
    static constexpr engine::Vector3 NeiZhengMainHeroPos{-12.5F, 1.4F, -1};
    static constexpr std::int32_t NoArmy = -999;
    static constexpr float TimeOut = 5;
    static constexpr float SceneMusicVolume = 0.3F;

    /// Half a second of scaled time, for a routine to wait on; each call gives a wait that starts now.
    [[nodiscard]] static engine::Wait HalfSecond() { return engine::WaitSeconds(0.5F); }

    [[nodiscard]] static const std::vector<std::string>& AnimationIdleAndRun();

    /// Starts white, and takes the colour of world resource names on its first read while it still is.
    static inline engine::Color worldResNameColor = engine::kWhite;
    // The reference is to worldResNameColor itself, so a later assignment shows through it; copy
    // the colour to keep a fixed value.
    [[nodiscard]] static const engine::Color& WorldResNameColor();

    // Scenes.
    static constexpr std::string_view SceneWorld = "World";
    // Compare scene names whole: "MainCity" also begins "MainCityFree", and "World" begins
    // "WorldBoss" and "WorldSkin", so a prefix test would take one scene for another.
    static constexpr std::string_view SceneMain = "MainCity";
    static constexpr std::string_view SceneMainFree = "MainCityFree";
    static constexpr std::string_view SceneBattlePlayBack = "Battle_map";
    static constexpr std::string_view SceneBattle1 = "Battle_caodi";
    static constexpr std::string_view SceneBattle2 = "Battle_gongcheng";
    static constexpr std::string_view SceneBattle3 = "Battle_Grass01";
    static constexpr std::string_view SceneBattle4 = "Battle_shamo";
    static constexpr std::string_view SceneBattle5 = "Battle_xuedi";
    // Lacks the "Battle_" prefix that the other battle scenes here have, so a test for that prefix
    // misses this one.
    static constexpr std::string_view SceneBattle6 = "chibi";
    static constexpr std::string_view SceneClear = "GameClear";
    static constexpr std::string_view SceneNeizheng = "neizheng";
    static constexpr std::string_view ScnePeerage = "Emperor_dengji";
    static constexpr std::string_view SceneYanwu = "yanwudixing01";
    static constexpr std::string_view SceneGuideWalk = "GuideWalk";
    static constexpr std::string_view SceneGuideWalk1 = "GuideWalk1";
    static constexpr std::string_view SceneWorldBoss = "WorldBoss";
    static constexpr std::string_view SceneWorldSkin = "WorldSkin";
    static constexpr std::string_view SceneWorldSkin1 = "WorldSkin1";
    static constexpr std::string_view CityBuilding = "CityBuilding";

    // Animation states.
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Attack = "attack";
    static constexpr std::string_view Run = "run";
    static constexpr std::string_view Death = "death";
    static constexpr std::string_view Show = "show";
    static constexpr std::string_view Skill1 = "skill1";
    static constexpr std::string_view Skill2 = "skill2";
    static constexpr std::string_view Sit = "sit";
    static constexpr std::string_view Walk = "walk";
    // A different string from Death, so a lookup by state name cannot use one in place of the
    // other.
    static constexpr std::string_view Die = "die";

    // Content folders and the bundles of object templates.
    static constexpr std::string_view ScenePath = "scene/";
    // A path that ends in a slash takes a name directly: PngPath and "a" give "png/a". Case is
    // part of the value, as in the capital here.
    static constexpr std::string_view AudioPath = "Audio/";
    static constexpr std::string_view TgaPath = "tga/";
    static constexpr std::string_view PngPath = "png/";
    static constexpr std::string_view MatPath = "mat/";
    static constexpr std::string_view ModelBundle = "model";
    static constexpr std::string_view ModelPath = "model/";
    static constexpr std::string_view HeroModelPath = "heromodel/";
    static constexpr std::string_view ArmyModelPath = "army_models/";
    static constexpr std::string_view HeroParticlePath = "heroparticle/";
    static constexpr std::string_view ParticlePath = "particle/";
    static constexpr std::string_view MoviePath = "movie/";
    static constexpr std::string_view PrefabPath = "prefab/";
    // Has no trailing slash, so a file name joined to it needs one in between.
    static constexpr std::string_view BuildingNamePath = "tga/buildingnames";

    // Troops on the world map.
    static constexpr std::string_view WorldTeam = "worldteam";
    static constexpr std::string_view World2dTeam = "world2dteam";
    // Shares the "bing_" prefix with the names that TroopModel makes, but is not among those that
    // TroopModels() returns; code that walks that list has to add the march, muster and scout
    // names itself.
    static constexpr std::string_view FieldMarch1 = "bing_yewaixingjun1";
    static constexpr std::string_view FieldMarch2 = "bing_yewaixingjun2";
    static constexpr std::string_view FieldMarch3 = "bing_yewaixingjun3";
    static constexpr std::string_view Muster = "bing_jijie";
    static constexpr std::string_view Scout = "bing_zhencha";
    static constexpr std::string_view PlayerCaravan = "shangdui_wanjia";
    static constexpr std::string_view MusterAnimated = "bing_jijie_ani";
    // The order here is the order of TroopModels(), and the spelling goes into the name unchanged.
    // The length must follow the entries: one too many does not compile, but one too few leaves an
    // empty kind at the end, which would give names such as "bing_2".
    static constexpr std::array<std::string_view, 7> TroopKinds = {"allbing",  "Toxotes",   "lancer", "Mountedarchery",
                                                                   "infantry", "sagittary", "cavalry"};
    // The steps are uneven, so loop over this array instead of counting up: there is a
    // "bing_lancer9" but no "bing_lancer8" in the list.
    static constexpr std::array<std::int32_t, 5> TroopSizes = {2, 4, 6, 9, 12};

    /// "bing_" + kind + size, as in "bing_cavalry12".
    [[nodiscard]] static std::string TroopModel(std::string_view kind, std::int32_t size);

    /// Every kind in every size, kind by kind.
    [[nodiscard]] static const std::vector<std::string>& TroopModels();

    // Colour codes: six hexadecimal digits without "#".
    static constexpr std::string_view colorTongYong = "FFF7D8";
    static constexpr std::string_view colorTeShu = "FEB54E";
    static constexpr std::string_view colorXiaoTitle = "9BE8F3";
    static constexpr std::string_view colorRed = "FF4747";
    // The last digit is lower case, which makes no difference to a hexadecimal parse but does to a
    // comparison of the text.
    static constexpr std::string_view priceColorRed = "D42F2f";
    static constexpr std::string_view colorGreen = "3CB371";
    static constexpr std::string_view colorPos = "3A8CA7";
    static constexpr std::string_view mailTilteNameColor = "9DE7F2";
    static constexpr std::string_view mailTilteContentColor = "FFEEC7";
    // The text form of UITabExNormalColor: 95, 8F and 7A are 149, 143 and 122, the bytes behind
    // its three fractions.
    static constexpr std::string_view UITabExNormalColorS = "958F7A";
    static constexpr std::string_view UITabExpPressedColorS = "FFEEC7";
    static constexpr std::string_view ItemDescColor = "FFEFC7";
    static constexpr std::string_view BattleRedColor = "FC5B5B";

    // Other names.
    static constexpr std::string_view CURRENT_SERVER = "current_select_server";
    static constexpr std::string_view MainCityEffectNode = "MainCityEffectNode";
    static constexpr std::string_view ObjectpoolName = "SpwanPoolPool";
    static constexpr std::string_view LingWu = "wunv_lingwu";
    static constexpr std::string_view BanWu = "wunv_banwu";
    static constexpr std::string_view LaoYingEffect = "laoying_fly";
    static constexpr std::string_view GUILD_MOVE_CITY_TIMER_NAME = "GuildActiveSkillItem";
    // This is GUILD_MOVE_CITY_TIMER_NAME followed by "_icon", written out in full, so a change to
    // one does not reach the other.
    static constexpr std::string_view GUILD_MOVE_CITY_ICON = "GuildActiveSkillItem_icon";
    static constexpr std::string_view BtnGrayTexName = "use_normal";
    static constexpr std::string_view OpenUI = "OpenUI";
    static constexpr std::string_view Newline = "\n";
    static constexpr std::string_view ZHANBAO = "[zhenbao]";
    static constexpr std::string_view ZHANBAOSPLIT = "@";
    // The full-width colon, not the ASCII one. It takes three bytes in UTF-8, so searching or
    // splitting by a single char does not find it; the same holds for the semicolon below.
    static constexpr std::string_view MaoHao = "\uFF1A";
    static constexpr std::string_view FenHao = "\uFF1B";
    // A pattern, not finished text: whoever uses it puts the text in place of {0}, so "abc"
    // becomes "[u]abc[/u]".
    static constexpr std::string_view XiaHuaXian = "[u]{0}[/u]";
    static constexpr std::string_view gDefaultModel = "hero_default";

    /// The test code of the deployment (see ServiceSettings::qaTestCode); empty when none is configured.
    [[nodiscard]] static const std::string& QA_TEST_CODE();
};

/// Colour texts of tasks and of player names over heads.
class ColorDefine {
public:
    ColorDefine() = delete;

    // The codes in this class carry the "#" that those in StringDefine leave out, so moving a
    // colour between the two means adding or removing it.
    static constexpr std::string_view TaskUncompleted = "#FFFFFF";
    static constexpr std::string_view TaskComplete = "#C7FF91";
    // One letter away from TaskComplete in name but another colour: grey here, light green there.
    static constexpr std::string_view TaskCompleted = "#CACACA";
    static constexpr std::string_view HUDPlayerNameColorOwner = "#C2F54E";
    static constexpr std::string_view HUDPlayerNameColorAlly = "#37DBFF";
    static constexpr std::string_view HUDPlayerNameColorEnemy = "#F84E4E";
    static constexpr std::string_view HUDPlayerNameColorNeutrality = "#FFFFFF";
};

}  // namespace Game
