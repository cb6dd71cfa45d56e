#include "boot/services/device/device_tools.h"

#include "boot/services/time/client_time.h"
#include "core/events/event_manager.h"

namespace Game {

DeviceTools::DeviceTools() { _orientation = engine::Screen().orientation; }

void DeviceTools::Initialize() {
    if (!_preSecondActs.empty()) return;
    _preSecondActs.emplace_back(EDeviceCheck::Orientation, [this] { CheckScreenOrientation(); });
    ClientTime::Instance().AddUpdateAction(EUpdateType::UpdatePerSecond,
                                           UpdateCallback(this, &DeviceTools::OnUpdateSecond));
}

void DeviceTools::OnUpdateSecond(std::int32_t /*milliseconds*/) {
    for (const auto& [check, action] : _preSecondActs) {
        if (action) action();
    }
}

void DeviceTools::CheckScreenOrientation() {
    const auto orientation = engine::Screen().orientation;
    if (orientation == _orientation) return;
    _orientation = orientation;
    Zorn::Core::EventManager::Emit(kOrientationChanged, {runtime::Value(orientation)});
}

}  // namespace Game
