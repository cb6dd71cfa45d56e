/*
 * Gives the rest of the interface one place to reach the canvas, event system and the corner that
 * renders 3D models. Models are added to the container and found there by name, SetRenderTexture
 * turns the corner on, and CloseRTCamera empties it and turns it off. Most references may be
 * unset, and the methods then skip that part of their work.
 */
#include "presentation/ui/ui_root.h"

#include "engine/device/screen.h"
#include "engine/scene/layers.h"
#include "presentation/ui/ui_tool.h"
#include "runtime/text.h"
#include "runtime/type_builder.h"

namespace Game {

void UIRoot::Describe(runtime::TypeBuilder<UIRoot>& type) {
    type.Base<engine::Component>()
        .Field("m_UICanvas_RT", &UIRoot::m_UICanvas_RT)
        .Field("m_TopCanvas", &UIRoot::m_TopCanvas)
        .Field("UICamera", &UIRoot::UICamera)
        .Field("UIEventSystem", &UIRoot::UIEventSystem)
        .Field("GUi3D2RT", &UIRoot::GUi3D2RT)
        .Field("RTOrthCamera", &UIRoot::RTOrthCamera)
        .Field("ModelsContainer", &UIRoot::ModelsContainer)
        .Field("PerformanceUI", &UIRoot::PerformanceUI);
}

void UIRoot::OnCreated() {
    // A later root does not replace the first, but it still activates its own top canvas below.
    if (!sInstance) sInstance = this;
    if (m_TopCanvas) m_TopCanvas->GetNode().SetActive(true);
}

void UIRoot::Initialize() {
    if (m_UICanvas_RT) return;
    // If the child is missing the canvas stays null, and both ratios then return 0.
    if (const auto canvas = GetNode().Find("RootCanvas")) m_UICanvas_RT = canvas->GetComponent<engine::UiRect>();
}

float UIRoot::ScreenWidth2UIWidth_Ratio() const {
    // A canvas 1920 units wide on a screen of 960 pixels gives 2.
    return m_UICanvas_RT ? m_UICanvas_RT->Size().x / static_cast<float>(engine::Screen().Width()) : 0;
}

float UIRoot::ScreenHeight2UIHeight_Ratio() const {
    return m_UICanvas_RT ? m_UICanvas_RT->Size().y / static_cast<float>(engine::Screen().Height()) : 0;
}

engine::Vector2 UIRoot::UICanvasCentenPos() {
    // Recomputed on each call to follow canvas resizes; without a canvas the last stored value is
    // returned.
    if (m_UICanvas_RT) m_UICanvasCentenPos = m_UICanvas_RT->Size() * 0.5F;
    return m_UICanvasCentenPos;
}

void UIRoot::ShowPerformance() {
    if (PerformanceUI) PerformanceUI->SetActive(true);
}

void UIRoot::SetEventSystemEnable(bool bEnabled) {
    if (UIEventSystem) UIEventSystem->SetEnabled(bEnabled);
}

engine::Ref<engine::Node> UIRoot::Get3D2RTModel(std::string_view modelName) const {
    if (!ModelsContainer) return {};
    for (auto* child : ModelsContainer->Children()) {
        // Only the child's name is stripped: "Hero(Clone)" is found by "Hero", but not by
        // "Hero(Clone)".
        if (runtime::Replace(child->Name(), "(Clone)", "") == modelName) return child;
    }
    return {};
}

engine::Ref<engine::Node> UIRoot::Add3DModel2RT(engine::Ref<engine::Node> go) {
    // Without a container the model comes back unmoved, so a non-null result does not prove that
    // it was added.
    if (!go || !ModelsContainer) return go;
    go->SetParent(ModelsContainer, engine::Keep::LocalPlacement);
    go->ResetLocalPlacement();
    UITool::SetLayer(go, ModelsContainer->Layer());
    return go;
}

engine::Ref<engine::Node> UIRoot::Add2TopCanvas(engine::Ref<engine::Node> go, std::string_view layerName) {
    if (!go) return go;
    go->SetLocalScale(engine::Vector3(1));
    UITool::SetLayer(go, layerName);
    // Scale and layer have already changed by now, even when there is no top canvas to move to.
    if (m_TopCanvas) go->SetParent(m_TopCanvas->GetNode(), engine::Keep::LocalPlacement);
    return go;
}

void UIRoot::SetRenderTexture(std::shared_ptr<engine::RenderTexture> rt, bool isOrth) {
    if (GUi3D2RT && !GUi3D2RT->ActiveSelf()) GUi3D2RT->SetActive(true);
    // For a view that is not orthographic `rt` is dropped, and the camera keeps the texture it
    // had.
    if (isOrth && RTOrthCamera) {
        RTOrthCamera->GetNode().SetActive(true);
        RTOrthCamera->targetTexture = std::move(rt);
    }
}

void UIRoot::CloseRTCamera() {
    if (RTOrthCamera && RTOrthCamera->GetNode().ActiveSelf()) {
        RTOrthCamera->GetNode().SetActive(false);
        RTOrthCamera->targetTexture = nullptr;
    }
    // False means that inactive models are destroyed too.
    UITool::DeleteChildren(ModelsContainer, false);
    if (GUi3D2RT) GUi3D2RT->SetActive(false);
}

void UIRoot::isShowGUi3D2RT(bool isShow) {
    if (GUi3D2RT) GUi3D2RT->SetActive(isShow);
}

}  // namespace Game
