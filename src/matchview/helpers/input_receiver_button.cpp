/*
 * Keeps callback holders by kind of pointer event and then by registration id, and calls them when
 * such an event arrives. Both levels of dictionary are made on first use, so a node without
 * listeners carries neither. Every event ends in Dispatch, which walks a copy of the holders
 * because callbacks may change the registrations underneath it. Holders are shared, so taking one
 * out of its dictionary need not destroy it; the unregistering calls therefore dispose it first.
 */
#include "matchview/helpers/input_receiver_button.h"

#include <limits>
#include <vector>

#include "core/utility/log.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;

// The id under which RegistTypeUniqueCallback stores its holder. A normal registration with this
// id would join that holder instead of getting its own.
constexpr std::int32_t kUniqueId = std::numeric_limits<std::int32_t>::min();

// True tells the caller to stop. One callback of the two is enough.
bool Refuses(const void* owner, const WorldInputSystemCallback::Callback& callback,
             const WorldInputSystemCallback::CallbackHasReturn& callbackHasReturn) {
    if (owner != nullptr && (callback || callbackHasReturn)) return false;
    PrintError(runtime::Value("不允许注册回调函数中的参数为NULL！"));
    return true;
}

}  // namespace

void InputReceiverButton::Describe(runtime::TypeBuilder<InputReceiverButton>& type) {
    type.Base<engine::Component>().Field("m_LongPressTriggerThreshold",
                                         &InputReceiverButton::m_LongPressTriggerThreshold);
}

Zorn::Core::Dict<PlayerInputType, InputReceiverButton::Holders>& InputReceiverButton::AllListeners() {
    if (!m_AllListeners) m_AllListeners = std::make_unique<Zorn::Core::Dict<PlayerInputType, Holders>>();
    return *m_AllListeners;
}

// Makes the kind's dictionary when it is missing, so callers dereference the result unchecked.
// Even an unregistration that finds nothing leaves an empty dictionary behind.
InputReceiverButton::Holders& InputReceiverButton::ListenersOf(PlayerInputType type) {
    auto& all = AllListeners();
    if (!all.Collection.Contains(type)) all.Set(type, std::make_shared<Zorn::Core::Dict<std::int32_t, Holder>>());
    return *all.Collection.Find(type);
}

void InputReceiverButton::RegistNormalCallback(PlayerInputType type, std::int32_t registId, const void* owner,
                                               const WorldInputSystemCallback::Callback& callback,
                                               const WorldInputSystemCallback::CallbackHasReturn& callbackHasReturn) {
    if (Refuses(owner, callback, callbackHasReturn)) return;
    auto& holders = *ListenersOf(type);
    if (const auto* holder = holders.Collection.Find(registId)) {
        (*holder)->AddCallbackBase(owner, callback, callbackHasReturn, false);
    } else {
        holders.Set(registId, std::make_shared<WorldInputSystemCallback>(callback, callbackHasReturn, owner));
    }
}

void InputReceiverButton::RegistTypeUniqueCallback(
    PlayerInputType type, const void* owner, const WorldInputSystemCallback::Callback& callback,
    const WorldInputSystemCallback::CallbackHasReturn& callbackHasReturn) {
    if (Refuses(owner, callback, callbackHasReturn)) return;
    auto& holders = *ListenersOf(type);
    // A Dispatch under way may still hold these in its copy, which clearing the dictionary would
    // not reach.
    for (const auto& [id, holder] : holders.Collection) holder->Dispose();
    holders.Collection.Clear();
    holders.Set(kUniqueId, std::make_shared<WorldInputSystemCallback>(callback, callbackHasReturn, owner));
}

void InputReceiverButton::UnRegistTypeAllCallbackByRegistID(PlayerInputType type, std::int32_t registId) {
    auto& holders = *ListenersOf(type);
    const auto* holder = holders.Collection.Find(registId);
    if (!holder) {
        PrintError(runtime::Value("试图取消注册的回调没有找到！请确认ID是否正确"));
        return;
    }
    (*holder)->Dispose();
    holders.Collection.Remove(registId);
}

void InputReceiverButton::UnRegistAllCallback() {
    auto& all = AllListeners();
    for (const auto& [type, holders] : all.Collection) {
        for (const auto& [id, holder] : holders->Collection) holder->Dispose();
    }
    all.Collection.Clear();
}

void InputReceiverButton::OnPointerDown(engine::PointerEvent& event) {
    m_IsPress = true;
    Dispatch(PlayerInputType::PointerDown, event);
}

void InputReceiverButton::Dispatch(PlayerInputType type, engine::PointerEvent& event) {
    // Asks the member and not AllListeners, so that an event nobody listens to allocates nothing.
    if (!m_AllListeners || !m_AllListeners->Collection.Contains(type)) return;
    // Held, so that a callback may register or unregister while the walk goes on.
    const auto holders = *m_AllListeners->Collection.Find(type);
    // A holder that a callback adds under a new id is not in this copy and is first called at the
    // next event.
    std::vector<std::pair<std::int32_t, Holder>> called(holders->Collection.begin(), holders->Collection.end());
    std::vector<std::int32_t> spent;
    for (const auto& [id, holder] : called) {
        holder->DefaultPolicyInvokeCallback(&event);
        if (!holder->IsValidDelegate()) spent.push_back(id);
    }
    for (const auto id : spent) {
        // Looked up again because a later callback may have refilled, replaced or removed the
        // holder. If id 7 is used up and then registered anew during the same event, it stays as
        // long as it is valid by now.
        const auto* now = holders->Collection.Find(id);
        if (now && !(*now)->IsValidDelegate()) holders->Collection.Remove(id);
    }
}

}  // namespace Game
