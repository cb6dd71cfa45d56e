#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Game {

/// One waypoint of the city's aircraft.
class CityAirPlaneConf : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<CityAirPlaneConf>& type);

    engine::Ref<engine::Node> point;
    /// Seconds to fly there.
    float time = 0;
};

/// Flies the city's aircraft in loops: it climbs from where it rests, visits each waypoint, turns back, lands and
/// rests, and begins again. It stays still unless both of its planes are set. Main thread only.
class CityAirPlaneCtrl : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<CityAirPlaneCtrl>& type);

    engine::Ref<engine::Node> idlePlane;
    engine::Ref<engine::Node> flightPlane;
    /// Where it rests, in local space.
    engine::Vector3 pos;
    /// Seconds: the rest between flights, the climb and the descent, and the wait before the first flight.
    float idleTime = 0;
    float upTime = 0;
    float delayTime = 0;
    std::vector<engine::Ref<CityAirPlaneConf>> airPlanePoint;

    /// The next waypoint, the one it flies to, and the flights done.
    std::int32_t index = 0;
    engine::Ref<CityAirPlaneConf> currentPlane;
    std::int32_t num = 0;

protected:
    void OnStarted() override;

private:
    static engine::Routine Fly(engine::Ref<CityAirPlaneCtrl> self);
};

}  // namespace Game
