/*
 * Greys graphics in two ways: GrayGraphics gives a whole set one material of its own and flips a
 * keyword on it, while UIShaderEffect puts one shared grey material on a single graphic and takes
 * it off again. In GrayGraphics, creation hands the material to the set, each later switch
 * reapplies it, and destruction takes it off the graphics first.
 */
#include "presentation/ui/gray_graphics.h"

#include "core/utility/log.h"
#include "runtime/type_builder.h"

namespace Game {

void GrayGraphics::Describe(runtime::TypeBuilder<GrayGraphics>& type) {
    type.Base<engine::Component>()
        .Property("IsGray", &GrayGraphics::IsGray, &GrayGraphics::SetIsGray)
        .Property("DarkNessValue", &GrayGraphics::DarkNessValue, &GrayGraphics::SetDarkNessValue)
        .Field("WillGrayGraphics", &GrayGraphics::WillGrayGraphics);
}

void GrayGraphics::OnCreated() {
    if (GrayMat) engine::DestroyNow(GrayMat.get());
    GrayMat = engine::Material::Of(kShaderName);
    ApplyToAll();
}

void GrayGraphics::SetGray(bool bIsGray) {
    // Setting the present state again does nothing, so a graphic newly added to the list, or a new
    // darkness, waits for a real switch.
    if (bIsGray == mIsGray) return;
    mIsGray = bIsGray;
    ApplyToAll();
}

void GrayGraphics::ApplyToAll() {
    for (const auto& graphic : AllGraphics()) {
        graphic->material = GrayMat;
        SetGraphicGray(*graphic, mIsGray);
    }
}

std::vector<engine::Ref<engine::Graphic>> GrayGraphics::AllGraphics() const {
    auto graphics = GetNode().GetComponents<engine::Graphic>();
    for (const auto& graphic : WillGrayGraphics) {
        if (graphic) graphics.push_back(graphic);
    }
    return graphics;
}

void GrayGraphics::SetGraphicGray(engine::Graphic& rGraphic, bool bIsGray) const {
    const auto& material = rGraphic.material;
    if (!material) return;
    material->SetKeyword("UI_GRAY", bIsGray);
    if (bIsGray) material->SetFloat("_Darkness", mDarkNessValue);
}

void GrayGraphics::OnDestroyed() {
    // The graphics let go of the material before it is destroyed, so that none of them is left
    // holding a dead one.
    for (const auto& graphic : AllGraphics()) graphic->material = nullptr;
    WillGrayGraphics.clear();
    if (GrayMat) engine::DestroyNow(GrayMat.get());
    GrayMat = nullptr;
}

std::shared_ptr<engine::Material> UIShaderEffect::GetGrayMat() {
    // Holding the pointer does not prove that the material is still alive in the engine, so a dead
    // one is made anew.
    if (sGrayMat && sGrayMat->IsAlive()) return sGrayMat;
    sGrayMat = engine::Material::Of(kShaderName);
    if (!sGrayMat) Zorn::Core::Utility::Log::Print("null");
    return sGrayMat;
}

void UIShaderEffect::SetGray(engine::Graphic& graphic) {
    const auto gray = GetGrayMat();
    if (!gray || graphic.material == gray) return;
    graphic.material = gray;
    graphic.SetVerticesDirty();
}

void UIShaderEffect::Recovery(engine::Image& image) { image.material = nullptr; }

}  // namespace Game
