#pragma once

#include <cstdint>

#include "core/events/event_manager.h"
#include "engine/device/screen.h"
#include "engine/ui/ui_rect.h"

namespace Game {

/// Event codes of the screen: the orientation changed (one argument, the new orientation), and the safe area was
/// computed anew (none).
constexpr int kOrientationChangedEvent = 100;
constexpr int kSafeAreaChangedEvent = 101;

/// The part of the screen that the camera notch leaves free, as anchors (fractions of the screen) and as the pixel
/// columns of its left and right edges. The boot computes it first; it follows each orientation change and then
/// announces the new area. Main thread only.
class SafeAreaSystem {
public:
    SafeAreaSystem() = delete;

    /// Computes the area and follows the orientation from now on.
    static void Initialize();

    /// Asks the device for its notch; without one, the engine's safe area holds.
    static void ComputeSafeArea();

    static void OnOrientationChange(const Zorn::Core::EventArg& rArg);

    [[nodiscard]] static engine::Vector2 AnchorMin() { return _anchorMin; }
    [[nodiscard]] static engine::Vector2 AnchorMax() { return _anchorMax; }
    [[nodiscard]] static std::int32_t OffsetLx() { return _offsetLx; }
    [[nodiscard]] static std::int32_t OffsetRx() { return _offsetRx; }

private:
    static inline engine::Vector2 _anchorMin{0, 0};
    static inline engine::Vector2 _anchorMax{1, 1};
    static inline std::int32_t _offsetLx = 0;
    static inline std::int32_t _offsetRx = 0;
    static inline engine::ScreenOrientation _orientation = engine::ScreenOrientation::LandscapeLeft;
};

/// Stretches its panel over the safe area, and again whenever that changes. The panel's offsets stay as they are.
class FitSafeArea : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<FitSafeArea>& type);

    void FitAnchorPoint();
    void OnOrientationChange(const Zorn::Core::EventArg& rArg);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::UiRect> _panel;
};

}  // namespace Game
