/*
 * Moves the aircraft's node through endless rounds with one routine that starts a tween and then
 * waits for as long as the tween lasts. The waits are separate from the tweens, so each must
 * repeat its tween's seconds, or the moves would overlap or leave gaps. A waypoint's node and
 * flight time are read only when its turn comes.
 */
#include "matchview/city/city_air_plane.h"

#include "engine/animation/tween.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

constexpr float kClimb = 2;
constexpr float kTurnSeconds = 1;
const engine::Vector3 kHomeward(0, -180, 0);

}  // namespace

void CityAirPlaneConf::Describe(runtime::TypeBuilder<CityAirPlaneConf>& type) {
    type.Base<engine::Component>().Field("point", &CityAirPlaneConf::point).Field("time", &CityAirPlaneConf::time);
}

void CityAirPlaneCtrl::Describe(runtime::TypeBuilder<CityAirPlaneCtrl>& type) {
    type.Base<engine::Component>()
        .Field("idlePlane", &CityAirPlaneCtrl::idlePlane)
        .Field("flightPlane", &CityAirPlaneCtrl::flightPlane)
        .Field("pos", &CityAirPlaneCtrl::pos)
        .Field("idleTime", &CityAirPlaneCtrl::idleTime)
        .Field("upTime", &CityAirPlaneCtrl::upTime)
        .Field("delayTime", &CityAirPlaneCtrl::delayTime)
        .Field("airPlanePoint", &CityAirPlaneCtrl::airPlanePoint);
}

void CityAirPlaneCtrl::OnStarted() {
    // Both planes act only as a condition here; what moves is this component's own node.
    if (!idlePlane || !flightPlane) return;
    GetNode().SetLocalPosition(pos);
    num = 0;
    index = 0;
    StartRoutine(Fly(this));
}

engine::Routine CityAirPlaneCtrl::Fly(engine::Ref<CityAirPlaneCtrl> self) {
    using namespace engine::tweens;
    auto& plane = self->GetNode();
    // Round after round, for as long as the aircraft lives.
    for (;; ++self->num) {
        // This wait belongs to the first round alone; later rounds have already rested for
        // idleTime at the end of the one before.
        if (self->num == 0) co_await engine::WaitSeconds(self->delayTime);

        LocalMoveY(plane, self->pos.y + kClimb, self->upTime).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds(self->upTime);

        // The size is read anew each time, so a waypoint appended in flight is visited in the same
        // round. An unset one is passed over without a wait.
        while (self->index < std::ssize(self->airPlanePoint)) {
            self->currentPlane = self->airPlanePoint[static_cast<std::size_t>(self->index)];
            if (self->currentPlane && self->currentPlane->point) {
                const auto target = self->currentPlane->point->Position();
                LookAt(plane, target, kTurnSeconds);
                co_await engine::WaitSeconds(kTurnSeconds);
                Move(plane, target, self->currentPlane->time).SetEase(engine::Ease::Linear);
                co_await engine::WaitSeconds(self->currentPlane->time);
            }
            ++self->index;
        }

        LocalRotate(plane, kHomeward, kTurnSeconds);
        co_await engine::WaitSeconds(kTurnSeconds);
        // Only the height changes, so the last waypoint decides where the aircraft comes down.
        LocalMoveY(plane, self->pos.y, self->upTime).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds(self->upTime);
        co_await engine::WaitSeconds(self->idleTime);
        self->index = 0;
    }
}

}  // namespace Game
