/*
 * Enters the presentation layer's types in the runtime module "Presentation".
 * RegisterPresentationTypes opens the module and passes it through a series of helpers, grouped by
 * area. Where a helper here covers an enum, it adds the enum with its value names first and the
 * component types after it. The text track and the interface shaders are registered in the same
 * pass, but by calls that do not take the module. A new type of this layer needs an Add in one of
 * these groups to join the module with the rest.
 */
#include "presentation/register_types.h"

#include "presentation/atlas/dynamic_image.h"
#include "presentation/atlas/render_texture_atlas.h"
#include "presentation/atlas/ui_icon.h"
#include "presentation/badges/reddot.h"
#include "presentation/camera/camera_stack.h"
#include "presentation/effects/effect_types.h"
#include "presentation/images/ui_atlas_image.h"
#include "presentation/images/ui_texture.h"
#include "presentation/localization/localizers.h"
#include "presentation/localization/text_localizer_track.h"
#include "presentation/render_features/render_feature_types.h"
#include "presentation/skeleton/skeleton_res_mgr.h"
#include "presentation/skeleton/ui_skeleton.h"
#include "presentation/ui/button_assist.h"
#include "presentation/ui/click_menu.h"
#include "presentation/ui/global_notice_view.h"
#include "presentation/ui/gray_graphics.h"
#include "presentation/ui/interface_shaders.h"
#include "presentation/ui/link_sprite_text.h"
#include "presentation/ui/node_followers.h"
#include "presentation/ui/page_view.h"
#include "presentation/ui/pointer_forwarders.h"
#include "presentation/ui/safe_area.h"
#include "presentation/ui/screen_fit.h"
#include "presentation/ui/tab_view.h"
#include "presentation/ui/text_effects.h"
#include "presentation/ui/text_style.h"
#include "presentation/ui/toast_panel.h"
#include "presentation/ui/ui_follow.h"
#include "presentation/ui/ui_root.h"
#include "presentation/ui/ui_wait.h"
#include "presentation/ui/ui_widgets.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

void AddScreenFitting(runtime::Module& module) {
    // Each pair ties a text name to a value. The names are separate string literals, so renaming
    // an enumerator in code does not rename it here, and a new enumerator has no name in this list
    // until a pair is added.
    module.Add<ScreenMatchType>().Enumerators({{"ShowAll", ScreenMatchType::ShowAll},
                                               {"Width", ScreenMatchType::Width},
                                               {"Height", ScreenMatchType::Height}});
    module.Add<FitSafeArea>();
    module.Add<CanvasScale>();
    module.Add<UIBackgroundAdjust>();
    module.Add<FitDynamicResolution>();
}

void AddCameras(runtime::Module& module) {
    module.Add<CameraStackMono>();
    module.Add<AutoAddCameraStack>();
}

void AddBadges(runtime::Module& module) {
    module.Add<ReddotType>().Enumerators(
        {{"Common", ReddotType::Common}, {"Number", ReddotType::Number}, {"Custom", ReddotType::Custom}});
    module.Add<Reddot>();
}

void AddWidgets(runtime::Module& module) {
    // "None" is listed like the other values, since a name has to be given for each value
    // explicitly.
    module.Add<UILineType>().Enumerators({{"None", UILineType::None},
                                          {"StraightLine", UILineType::StraightLine},
                                          {"FoldedLine", UILineType::FoldedLine}});
    module.Add<PageView>();
    module.Add<UICommonAnimation>();
    module.Add<UIFollowPos>();
    module.Add<UIFollowTarget>();
    module.Add<UILineMesh>();
    module.Add<DragMoveScrollView>();
    module.Add<PenetrableBGMask>();
    module.Add<LoadAssetToChild>();
}

void AddInterfaceFramework(runtime::Module& module) {
    module.Add<UIRoot>();
    module.Add<UIWait>();
    module.Add<UIScreenAdaptor>();
    module.Add<ClickMenu>();
    module.Add<TabView>();
    module.Add<TabButton>();
    module.Add<DragPanel>();
    module.Add<ScrollRectOnDrag>();
    module.Add<SceneNodeActive>();
    module.Add<RectSizeFollow>();
}

void AddTextsAndButtons(runtime::Module& module) {
    module.Add<LinkSpriteText>();
    module.Add<WText>();
    module.Add<Gradient>();
    module.Add<TextStyle>();
    module.Add<TextStyleManager>();
    module.Add<TextStyleSelector>();
    module.Add<TextStyleCamera>();
    module.Add<ButtonAssist>();
    module.Add<DelayClickEvent>();
    module.Add<GrayGraphics>();
}

void AddImages(runtime::Module& module) {
    // The name is the full enumerator, prefix included: the text is "Size_256", not "256". A
    // further atlas size needs a pair of its own here as well as its enumerator.
    module.Add<DynamicAtlasGroup>().Enumerators({{"Size_256", DynamicAtlasGroup::Size_256},
                                                 {"Size_512", DynamicAtlasGroup::Size_512},
                                                 {"Size_1024", DynamicAtlasGroup::Size_1024},
                                                 {"Size_2048", DynamicAtlasGroup::Size_2048},
                                                 {"Size_4096", DynamicAtlasGroup::Size_4096}});
    module.Add<DynamicImage>();
    module.Add<UIIcon>();
    module.Add<AtlasChecker>();
    module.Add<SkeletonResMgr>();
    module.Add<UISkeleton>();
    module.Add<UITexture>();
    module.Add<RemoteImage>();
    module.Add<UIAtlasImage>();
    module.Add<AtlasLoadListener>();
}

void AddLocalisation(runtime::Module& module) {
    // The abstract base is added too, ahead of the three localisers, because each of them names it
    // as its base in its own Describe.
    module.Add<I18n::LocalizerBase>();
    module.Add<I18n::TextLocalizer>();
    module.Add<I18n::ImageLocalizer>();
    module.Add<I18n::AudioLocalizer>();
    // This one takes no module: it adds the kind "textLocalizer" to the sequencer's track kinds,
    // so that sequence files can use it. It sits here to keep all of the localisation set-up in
    // one helper.
    I18n::TextLocalizerTrack::Register();
}

void AddFeedback(runtime::Module& module) {
    module.Add<ToastType>().Enumerators({{"None", ToastType::None},
                                         {"Log", ToastType::Log},
                                         {"RewardLog", ToastType::RewardLog},
                                         {"Error", ToastType::Error}});
    module.Add<Toast>();
    module.Add<RollToast>();
    module.Add<ToastPanel>();
    module.Add<GlobalNoticeView>();
}

}  // namespace

void RegisterPresentationTypes() {
    // Held by reference, so that every helper below adds to the module that OpenModule returned
    // and not to a copy.
    auto& module = runtime::OpenModule("Presentation");
    AddCameras(module);
    AddScreenFitting(module);
    AddInterfaceFramework(module);
    AddTextsAndButtons(module);
    AddFeedback(module);
    // The effect types, like the render feature types further down, are listed by a function of
    // their own area, which is given the same module.
    RegisterEffectTypes(module);
    AddBadges(module);
    AddWidgets(module);
    AddImages(module);
    // By this point AddTextsAndButtons has already added LinkSpriteText, one of the targets that
    // TextLocalizer looks for on its node.
    AddLocalisation(module);
    RegisterRenderFeatureTypes(module);
    RegisterInterfaceShaders();
}

}  // namespace Game
