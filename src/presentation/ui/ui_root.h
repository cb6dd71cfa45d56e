#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"

namespace Game {

/// The root of the interface: its canvas, the top canvas, the event system, and the corner where 3D models are drawn
/// into a render texture. The first one created is the instance. Its references come from the scene. Main thread only.
class UIRoot : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UIRoot>& type);

    /// Null before one is created or after it is gone.
    [[nodiscard]] static UIRoot* Instance() { return sInstance.Get(); }

    /// Takes the child "RootCanvas" as the canvas unless one is set.
    void Initialize();

    [[nodiscard]] const engine::Ref<engine::UiRect>& UICanvas_RT() const { return m_UICanvas_RT; }

    /// Units of the canvas for each pixel of the screen.
    [[nodiscard]] float ScreenWidth2UIWidth_Ratio() const;
    [[nodiscard]] float ScreenHeight2UIHeight_Ratio() const;

    /// Half the canvas's size.
    [[nodiscard]] engine::Vector2 UICanvasCentenPos();

    void ShowPerformance();
    void SetEventSystemEnable(bool bEnabled);

    /// The first model under the container whose name, without any "(Clone)", is `modelName`; null if none.
    [[nodiscard]] engine::Ref<engine::Node> Get3D2RTModel(std::string_view modelName) const;

    /// Moves the model into the container, at its origin and scale 1, on the container's layer.
    engine::Ref<engine::Node> Add3DModel2RT(engine::Ref<engine::Node> go);

    /// Moves the node under the top canvas with its local placement, scale 1, on the named layer.
    engine::Ref<engine::Node> Add2TopCanvas(engine::Ref<engine::Node> go, std::string_view layerName);

    /// Shows the corner and, for an orthographic view, points its camera at `rt`.
    void SetRenderTexture(std::shared_ptr<engine::RenderTexture> rt, bool isOrth);

    /// Stops the corner's camera, destroys its models and hides it.
    void CloseRTCamera();
    void isShowGUi3D2RT(bool isShow);

    engine::Ref<engine::UiRect> m_UICanvas_RT;
    engine::Vector2 m_UICanvasCentenPos;
    engine::Ref<engine::UiRect> m_TopCanvas;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::EventSystem> UIEventSystem;
    engine::Ref<engine::Node> GUi3D2RT;
    engine::Ref<engine::Camera> RTOrthCamera;
    engine::Ref<engine::Node> ModelsContainer;
    engine::Ref<engine::Node> PerformanceUI;

protected:
    void OnCreated() override;

private:
    static inline engine::Ref<UIRoot> sInstance;
};

}  // namespace Game
