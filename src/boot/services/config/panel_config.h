#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace Game {

/// How one interface panel opens and goes away, as the configuration tables give it.
struct PanelConfig {
    static void Describe(runtime::TypeBuilder<PanelConfig>& type);

    bool AdjustScreen = false;
    bool Cover = false;
    std::int32_t DeleteTime = 0;
    bool EnableUnload = false;
    std::int32_t Layer = 0;
    std::int32_t OpenAnimType = 0;
    std::string OpenAudio;
    std::string PrefabName;
    std::string CommonTitleConfig;
    bool ShowBlurMask = false;
    bool ShowMainCamera = false;
};

/// What to load ahead: names of models, interfaces and sounds.
struct ConfPreload {
    static void Describe(runtime::TypeBuilder<ConfPreload>& type);

    std::vector<std::string> model;
    std::vector<std::string> ui;
    std::vector<std::string> audio;
};

/// Markers that configuration readers of the gameplay module name; they hold nothing.
struct XMLConfigHelper {};
struct Additional {};

/// The root of an interface panel, which knows the kind of panel it is. Panels override OnUnload to let go of what
/// they hold when the panel is unloaded.
class ViewContainerBase : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<ViewContainerBase>& type);

    [[nodiscard]] const std::string& PanelType() const { return _panelType; }

    virtual void OnUnload() {}

private:
    /// Set in the scene file.
    std::string _panelType;
};

}  // namespace Game
