/*
 * Instantiates the event binder for eight argument types. Each gets a null event, so neither its
 * constructor nor its Dispose touches a delegate, and calling this subscribes nothing.
 */
#include "presentation/ui/event_binding.h"

namespace Game {

void DataBindingAOTHelper::EnsureGenericTypes() {
    const AnvilEventBinder<std::string> text(nullptr, {});
    const AnvilEventBinder<float> number(nullptr, {});
    const AnvilEventBinder<bool> flag(nullptr, {});
    const AnvilEventBinder<int> integer(nullptr, {});
    const AnvilEventBinder<engine::Vector2> planar(nullptr, {});
    const AnvilEventBinder<engine::Vector3> spatial(nullptr, {});
    const AnvilEventBinder<engine::Color> color(nullptr, {});
    const AnvilEventBinder<Zorn::Core::EventArg> argument(nullptr, {});
}

}  // namespace Game
