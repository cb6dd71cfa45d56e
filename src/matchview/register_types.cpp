/*
 * Builds the runtime module "Matchview" by adding component and data types to it one at a time,
 * then hands over to the player shaders' own registration. Nothing is created or run here; a
 * type's fields are described in its own Describe, as the crowd components show. A new type joins
 * this module through an Add line of its own, with its header among the includes.
 */
#include "matchview/register_types.h"

#include "matchview/animation/animator_over_call.h"
#include "matchview/city/camera_container.h"
#include "matchview/city/city_air_plane.h"
#include "matchview/city/city_block_load_tree.h"
#include "matchview/city/city_map_editor.h"
#include "matchview/city/line_renderer_route.h"
#include "matchview/city/lod_curve.h"
#include "matchview/city/map_draggable_camera.h"
#include "matchview/city/map_root.h"
#include "matchview/city/three_d_ui_camera.h"
#include "matchview/city/tween_position_ex.h"
#include "matchview/helpers/gacha_assets.h"
#include "matchview/helpers/guide_arrow.h"
#include "matchview/helpers/input_receiver_button.h"
#include "matchview/helpers/time_line_call_event.h"
#include "matchview/helpers/tps_animator.h"
#include "matchview/helpers/tps_animator_auto_ctrl_by_time.h"
#include "matchview/helpers/transform_rotate.h"
#include "matchview/playback/ball_camera.h"
#include "matchview/playback/drey_animator.h"
#include "matchview/players/circle_text.h"
#include "matchview/players/player_shaders.h"
#include "matchview/stadium/audience.h"
#include "matchview/stadium/audience_layout.h"
#include "matchview/stadium/audience_merge.h"
#include "runtime/type_builder.h"

namespace Game {

void RegisterMatchviewTypes() {
    // Held by reference, so that the Add calls below fill the opened module itself and not a local
    // copy.
    auto& module = runtime::OpenModule("Matchview");
    module.Add<AnimatorOverCall>();
    module.Add<DreyAnimator>();
    module.Add<DreyBallCamera>();
    module.Add<DreyControlMono>();
    // The six crowd types start here. Their common C++ base, DreyAudienceBase, is not added: their
    // Describe functions name engine::Component as the base and list audienceCamera themselves, so
    // a field added to DreyAudienceBase has to be listed in each of them too.
    module.Add<DreyAudience>();
    module.Add<DreyAudienceAll>();
    module.Add<DreyAudienceAllManual>();
    module.Add<DreyAudienceAutoPos>();
    module.Add<DreyAudienceAutoMerge>();
    module.Add<DreyAudienceMergeMesh>();
    module.Add<MapCameraInfo>();
    module.Add<CameraConfig>();
    module.Add<LineRendererRoute>();
    module.Add<LODCurve>();
    module.Add<MapRoot>();
    module.Add<MapScalableObject>();
    module.Add<MapDraggableCamera>();
    module.Add<ThreeDUICamera>();
    module.Add<CityBlockLoadTree>();
    module.Add<CityAirPlaneConf>();
    module.Add<CityAirPlaneCtrl>();
    module.Add<TweenPositionEx>();
    module.Add<CameraContainer>();
    module.Add<DrawGrid>();
    module.Add<CityMapEditor>();
    module.Add<InputReceiverButton>();
    module.Add<TPFrameData>();
    module.Add<TPSAnimData>();
    module.Add<TPSAnimtor>();
    module.Add<TPSAnimatorAutoCtrlByTime>();
    module.Add<GachaAssetsReferenceBinding>();
    module.Add<HeroGachaConfig>();
    module.Add<GuideArrow>();
    module.Add<TimeLineCallEvent>();
    module.Add<TransformRotate>();
    module.Add<DreyCircleText>();
    // Shaders are registered by a separate call that does not go through the module.
    RegisterPlayerShaders();
}

}  // namespace Game
