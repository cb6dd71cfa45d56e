/*
 * An orientation event makes SafeAreaSystem compute its static anchors and then emit the change,
 * on which each started FitSafeArea copies them to its panel. The anchors must be computed before
 * the emit, because the event carries no values and listeners read them back.
 */
#include "presentation/ui/safe_area.h"

#include "core/utility/plugin_tool.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace Game {

using Zorn::Core::EventCallback;
using Zorn::Core::EventManager;

void SafeAreaSystem::Initialize() {
    ComputeSafeArea();
    EventManager::Bind(kOrientationChangedEvent, EventCallback(&SafeAreaSystem::OnOrientationChange));
}

void SafeAreaSystem::ComputeSafeArea() {
    const auto& screen = engine::Screen();
    _orientation = screen.orientation;
    const std::int32_t notch = Zorn::Core::PluginTool::Instance().GetNotchLength();
    runtime::LogInfo(runtime::Format("NotchLength： {0}", notch));

    engine::Rect area;
    // A length of -1 hands the choice to the engine's own safe area; any other value, 0 included,
    // is cut from the width.
    if (notch == -1) {
        area = screen.SafeArea();
    } else {
        // The notch is cut off on the left only when the device lies on its left side.
        const auto cut = static_cast<float>(notch);
        const float x = _orientation == engine::ScreenOrientation::LandscapeLeft ? cut : 0;
        area = engine::Rect{x, 0, static_cast<float>(screen.Width()) - cut, static_cast<float>(screen.Height())};
    }
    _anchorMin = area.Min();
    _anchorMax = area.Max();
    // The offsets are taken while the corners are still in pixels; the division below turns these
    // into fractions. On a 2400 wide screen a notch of 120 gives 0.05 to 1 in LandscapeLeft, and 0
    // to 0.95 otherwise.
    _offsetLx = static_cast<std::int32_t>(_anchorMin.x);
    _offsetRx = static_cast<std::int32_t>(_anchorMax.x);

    const engine::Vector2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    _anchorMin /= size;
    _anchorMax /= size;
}

void SafeAreaSystem::OnOrientationChange(const Zorn::Core::EventArg& /*rArg*/) {
    ComputeSafeArea();
    EventManager::Emit(kSafeAreaChangedEvent);
}

void FitSafeArea::Describe(runtime::TypeBuilder<FitSafeArea>& type) { type.Base<engine::Component>(); }

void FitSafeArea::OnCreated() { _panel = GetNode().GetComponent<engine::UiRect>(); }

void FitSafeArea::OnStarted() {
    EventManager::Bind(kSafeAreaChangedEvent, EventCallback(this, &FitSafeArea::OnOrientationChange));
    // Changes announced before the binding went unheard, so the current area is applied at once.
    FitAnchorPoint();
}

void FitSafeArea::OnDestroyed() {
    // Names the same object and method as the binding in OnStarted, so that no event reaches a
    // destroyed panel.
    EventManager::UnBind(kSafeAreaChangedEvent, EventCallback(this, &FitSafeArea::OnOrientationChange));
}

void FitSafeArea::FitAnchorPoint() {
    if (!_panel) return;
    _panel->SetAnchors(SafeAreaSystem::AnchorMin(), SafeAreaSystem::AnchorMax());
}

void FitSafeArea::OnOrientationChange(const Zorn::Core::EventArg& /*rArg*/) { FitAnchorPoint(); }

}  // namespace Game
