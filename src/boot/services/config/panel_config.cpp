#include "boot/services/config/panel_config.h"

#include "runtime/type_builder.h"

namespace Game {

void PanelConfig::Describe(runtime::TypeBuilder<PanelConfig>& type) {
    type.Field("AdjustScreen", &PanelConfig::AdjustScreen)
        .Field("Cover", &PanelConfig::Cover)
        .Field("DeleteTime", &PanelConfig::DeleteTime)
        .Field("EnableUnload", &PanelConfig::EnableUnload)
        .Field("Layer", &PanelConfig::Layer)
        .Field("OpenAnimType", &PanelConfig::OpenAnimType)
        .Field("OpenAudio", &PanelConfig::OpenAudio)
        .Field("PrefabName", &PanelConfig::PrefabName)
        .Field("CommonTitleConfig", &PanelConfig::CommonTitleConfig)
        .Field("ShowBlurMask", &PanelConfig::ShowBlurMask)
        .Field("ShowMainCamera", &PanelConfig::ShowMainCamera);
}

void ConfPreload::Describe(runtime::TypeBuilder<ConfPreload>& type) {
    type.Field("model", &ConfPreload::model).Field("ui", &ConfPreload::ui).Field("audio", &ConfPreload::audio);
}

void ViewContainerBase::Describe(runtime::TypeBuilder<ViewContainerBase>& type) {
    type.Base<engine::Component>()
        .Field("_panelType", &ViewContainerBase::_panelType, runtime::Access::NonPublic)
        .Property("PanelType", &ViewContainerBase::PanelType);
}

}  // namespace Game
