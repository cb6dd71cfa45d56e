#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A listener that a scene file gives a widget: a registered method of a component, by name.
struct BoundCall {
    static void Describe(runtime::TypeBuilder<BoundCall>& type);

    Ref<Component> target;
    std::string method;
};

/// Calls each whose target still exists: with `argument` if the method takes it, else with nothing.
/// Throws KeyError if there is no such method.
void InvokeBoundCalls(std::vector<BoundCall> calls, const runtime::Value& argument = {});

}  // namespace engine
