#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/base/singleton.h"
#include "engine/device/screen.h"

namespace Game {

enum class EDeviceCheck : std::int32_t { Orientation = 0 };

/// Cheap checks of the device, once a second on the client clock. The one check watches the screen's orientation and
/// emits event 100 with the new orientation when it changes. Main thread only.
class DeviceTools final : public Zorn::Core::TSingleton<DeviceTools> {
public:
    /// The event that a change of orientation emits.
    static constexpr int kOrientationChanged = 100;

    [[nodiscard]] static engine::ScreenOrientation Orientation() { return _orientation; }

    /// Registers the checks and starts running them; once is enough, and more does nothing.
    void Initialize();

    void OnUpdateSecond(std::int32_t milliseconds);
    void CheckScreenOrientation();

private:
    friend TSingleton;
    DeviceTools();

    static inline engine::ScreenOrientation _orientation = engine::ScreenOrientation::Portrait;
    std::vector<std::pair<EDeviceCheck, std::function<void()>>> _preSecondActs;
};

}  // namespace Game
