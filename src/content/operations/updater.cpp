/*
 * Drives the content system from one component's frame callbacks. OnFrame notes the time and steps
 * the loadables, operations and runners in that order, and OnLateFrame advances the loads on what
 * is left of the budget. The clock and the limits are static, so busy() can be asked from any loop
 * without a reference to the component.
 */
#include "content/operations/updater.h"

#include "content/loading/loadable.h"
#include "content/operations/async_update.h"
#include "content/operations/operation.h"
#include "engine/loop/time.h"
#include "engine/scene/scene.h"
#include "runtime/type_builder.h"

namespace zorn::asset {

// With slicing off this is never true, and the work of a frame has no limit.
bool Updater::busy() { return autoSlicingEnabled && engine::Time::RealTime() - sStepStart >= maxUpdateTimeSlice; }

void Updater::InitializeOnLoad() {
    if (engine::FindAllComponents<Updater>().empty()) engine::Node::Create("Updater")->AddComponent<Updater>();
}

void Updater::Describe(runtime::TypeBuilder<Updater>& type) {
    type.Base<Component>()
        .Field("_maxUpdateTimeSlice", &Updater::mMaxUpdateTimeSlice, runtime::Access::NonPublic)
        .Field("_autoSlicingEnabled", &Updater::mAutoSlicingEnabled, runtime::Access::NonPublic);
}

void Updater::OnCreated() {
    maxUpdateTimeSlice = mMaxUpdateTimeSlice;
    autoSlicingEnabled = mAutoSlicingEnabled;
    engine::KeepAcrossScenes(GetNode());
}

void Updater::OnFrame() {
    sStepStart = engine::Time::RealTime();
    Loadable::UpdateAll();
    Operation::UpdateAll();
    AsyncUpdate::UpdateAll();
    // If this step took 0.004 s of a budget of 0.01 s, OnLateFrame sets the start 0.004 s back,
    // which leaves it 0.006 s.
    sSpent = engine::Time::RealTime() - sStepStart;
}

void Updater::OnLateFrame() {
    // Only the time of the two steps counts against the budget, not what ran between them.
    sStepStart = engine::Time::RealTime() - sSpent;
    Loadable::AdvanceLoads();
}

void Updater::OnDestroyed() {
    Loadable::ClearAll();
    Operation::ClearAll();
    AsyncUpdate::ClearAll();
}

}  // namespace zorn::asset
