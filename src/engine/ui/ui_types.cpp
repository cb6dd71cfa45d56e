#include "engine/ui/ui_types.h"

#include "engine/assets/asset_kinds.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/toggle.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

AssetObjects BuildFont(const AssetFile& file) {
    const auto font = std::make_shared<Font>(file.bytes);
    font->SetName(file.Name());
    return {font};
}

void AddEnumerations(runtime::Module& module) {
    module.Add<CanvasMode>().Enumerators(
        {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
    module.Add<Transition>().Enumerators({{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    module.Add<ScrollLimit>().Enumerators(
        {{"None", ScrollLimit::None}, {"Elastic", ScrollLimit::Elastic}, {"Clamped", ScrollLimit::Clamped}});
    module.Add<FontStyle>().Enumerators({{"Normal", FontStyle::Normal},
                                         {"Bold", FontStyle::Bold},
                                         {"Italic", FontStyle::Italic},
                                         {"BoldItalic", FontStyle::BoldItalic}});
    using enum TextAlignment;
    module.Add<TextAlignment>().Enumerators({{"UpperLeft", UpperLeft},
                                             {"UpperCenter", UpperCenter},
                                             {"UpperRight", UpperRight},
                                             {"MiddleLeft", MiddleLeft},
                                             {"MiddleCenter", MiddleCenter},
                                             {"MiddleRight", MiddleRight},
                                             {"LowerLeft", LowerLeft},
                                             {"LowerCenter", LowerCenter},
                                             {"LowerRight", LowerRight}});
}

void AddLayout(runtime::Module& module) {
    module.Add<UiRect>();
    module.Add<Canvas>();
    module.Add<CanvasScaler>();
    module.Add<CanvasGroup>();
    module.Add<ClipMask>().Base<Component>();
    module.Add<GridLayout>();
}

void AddGraphics(runtime::Module& module) {
    module.Add<Font>().Base<Object>();
    module.Add<Graphic>();
    module.Add<Image>();
    module.Add<RawImage>();
    module.Add<Text>();
    module.Add<TextMesh>();
    module.Add<MeshEffect>().Base<Component>();
    module.Add<Shadow>();
    module.Add<Outline>().Base<Shadow>();
}

void AddWidgets(runtime::Module& module) {
    module.Add<EventSystem>();
    module.Add<BoundCall>();
    module.Add<Selectable>();
    module.Add<Button>();
    module.Add<Toggle>();
    module.Add<ToggleGroup>();
    module.Add<Slider>();
    module.Add<ScrollView>();
    module.Add<TextField>();
    module.Add<DropDown>();
}

}  // namespace

void RegisterUiTypes(runtime::Module& module) {
    AddAssetKind({".ttf", ".otf", ".ttc"}, OnMainThread(BuildFont));
    AddEnumerations(module);
    AddLayout(module);
    AddGraphics(module);
    AddWidgets(module);
}

}  // namespace engine
