/*
 * Connects an object's marked methods to the event manager by reflection, and keeps a list of what
 * was bound so that the same handlers can be unbound.
 */
#include "core/base/zorn_object.h"

#include <algorithm>

#include "runtime/types.h"

namespace Zorn::Core {
namespace {
using runtime::Member;

/// The methods that `type` declares or inherits; one that is declared again hides its base's.
std::vector<const Member*> VisibleMethods(const runtime::Type* type) {
    std::vector<const Member*> methods;
    for (const auto* level = type; level; level = level->Base()) {
        for (const auto& member : level->OwnMembers()) {
            // Goes by name alone: a derived `OnHit()` hides a base's `OnHit(int)` too, while two
            // overloads in one class are both kept.
            const auto hides = [&](const Member* seen) {
                return seen->declaringType != level && seen->name == member.name;
            };
            // Non-public methods count only if the object's own class declares them.
            const bool reachable = level == type || member.access != runtime::Access::NonPublic;
            if (member.kind == Member::Kind::Method && !member.isStatic && reachable &&
                std::ranges::none_of(methods, hides)) {
                methods.push_back(&member);
            }
        }
    }
    return methods;
}

}  // namespace

void detail::BindMarkedHandlers(IZornObject& object, std::vector<ZornEvent>& events) {
    // Borrowed, not owned: the handlers must be unbound before the object goes.
    const auto target = runtime::Value::Borrow(object);
    for (const auto* method : VisibleMethods(runtime::TypeOf(typeid(object)))) {
        const auto* mark = method->FindAttribute<EventAttribute>(false);
        if (!mark) continue;
        const EventCallback handler = [method, target](const EventArg& arg) {
            const auto argument = runtime::Value::Borrow(arg);
            method->Invoke(target, {&argument, 1});
        };
        events.push_back({mark->MsgCode, handler});
        EventManager::Bind(mark->MsgCode, handler);
    }
}

void detail::UnbindHandlers(std::vector<ZornEvent>& events) {
    // The list is emptied before the loop, so a second call unbinds nothing.
    for (const auto& [code, handler] : std::exchange(events, {})) EventManager::UnBind(code, handler);
}

runtime::Task<> ZornObject::Initialize() {
    co_await TZornObject::Initialize();
    co_await OnInitialize();
}

void ZornObject::Dispose() {
    // The reverse of Initialize: the deriving class cleans up before the base does.
    OnDispose();
    TZornObject::Dispose();
}

}  // namespace Zorn::Core
