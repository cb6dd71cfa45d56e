/*
 * Calls a widget's listeners by method name through the type registry. The list comes by value, so
 * a listener may change the widget's own list during the loop.
 */
#include "engine/ui/bound_call.h"

#include "runtime/type_builder.h"

namespace engine {

void BoundCall::Describe(runtime::TypeBuilder<BoundCall>& type) {
    type.Field("target", &BoundCall::target).Field("method", &BoundCall::method);
}

void InvokeBoundCalls(std::vector<BoundCall> calls, const runtime::Value& argument) {
    for (const auto& [target, method] : calls) {
        Component* component = target.Get();
        // Checked at each turn, because an earlier listener may have destroyed this target.
        if (!component) continue;
        const auto& type = runtime::Require(runtime::TypeOf(typeid(*component)), "The type of a bound call's target");
        const std::span arguments(&argument, argument.IsNull() ? 0 : 1);
        type.Call(component, method, type.FindMethod(method, arguments) ? arguments : arguments.first(0));
    }
}

}  // namespace engine
