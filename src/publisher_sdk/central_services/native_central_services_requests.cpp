/*
 * Sends the requests that expect a reply or carry values, and routes the replies to their
 * callbacks. A request with a callback checks its arguments, binds the entry point, files the
 * callback under a fresh id or the action's name, and only then sends; the reply brings that key
 * back, and Find looks it up in the table of its kind. The tables are guarded by mCallbackLock,
 * which is held for the table access and not while the library or a callback runs.
 */
#include "publisher_sdk/central_services/native_central_services.h"
#include "publisher_sdk/central_services/native_library.h"

namespace Brae::KivaCentralServices::Implementation {
namespace {

using Json::JsonResult;
using Library::OrNull;

void RequireArgument(bool isPresent, const char* name) {
    if (!isPresent) throw runtime::ArgumentError(name);
}

/// The members of an object that are texts; none for an empty object, or for anything else.
std::optional<TextMap> TextMembers(const JsonResult& object) {
    if (!object.IsObject() || object.Count() == 0) return std::nullopt;
    TextMap texts;
    // Members of other types are skipped: {"a": "x", "b": 3} gives only a. An object without
    // texts, such as {"b": 3}, gives an empty map, whereas {} gives none.
    for (const auto& [key, member] : object.AsDictionary()) {
        if (member.IsString()) texts.Add(key, *member.AsString());
    }
    return texts;
}

/// The entry point, looked up now, with the service as its first argument. A request asks for this before it files its
/// callback or handler, so that one that cannot be sent leaves nothing behind for a reply to call.
template <class Result, class... Arguments>
auto Bind(const Library::Function<Result(Library::Handle, Arguments...)>& entryPoint, Library::Handle service) {
    return
        [function = entryPoint.Resolve(), service](Arguments... arguments) { return function(service, arguments...); };
}

}  // namespace

// The ids count up from "1" across all tables, so no two requests of this component share one.
template <class Callback>
std::string NativeKivaCentralServices::File(Callbacks<Callback>& callbacks, Callback callback) {
    auto id = std::to_string(++mIDCounter);
    const std::scoped_lock lock(mCallbackLock);
    callbacks.emplace(id, std::move(callback));
    return id;
}

// Returns the callback by value, so the lock is released before the caller runs it; a callback
// that makes a new request needs the same lock, and one thread cannot lock a std::mutex twice.
// With Drop the entry leaves the table here, and a second reply with that id finds nothing.
template <class Callback>
Callback NativeKivaCentralServices::Find(Callbacks<Callback>& callbacks, const OptionalText& key, AfterReply after) {
    const std::scoped_lock lock(mCallbackLock);
    const auto found = key ? callbacks.find(*key) : callbacks.end();
    if (found == callbacks.end()) return nullptr;
    return after == AfterReply::Keep ? found->second : std::move(callbacks.extract(found).mapped());
}

void NativeKivaCentralServices::GetTag(const std::string& tagName, const OptionalText& currentTag,
                                       TagCallback tagCallback, PayloadCallback payloadCallback) {
    RequireArgument(tagCallback != nullptr, "tagCallback");
    RequireArgument(payloadCallback != nullptr, "payloadCallback");
    const auto send = Bind(Library::GetTag, Service());
    const auto id = File(mTagDelegates, std::move(tagCallback));
    {
        // Filed directly, because File would make a new id. After a request with id "7", a tag
        // reply and a payload reply that both carry "7" each find their own callback.
        const std::scoped_lock lock(mCallbackLock);
        mPayloadDelegates.emplace(id, std::move(payloadCallback));
    }
    send(id.c_str(), tagName.c_str(), OrNull(currentTag), Name().c_str());
}

void NativeKivaCentralServices::RequestPin(const std::string& email, EVSCallback callback) {
    RequireArgument(callback != nullptr, "callback");
    const auto send = Bind(Library::RequestPin, Service());
    // Filing comes before sending, since the reply may be handled on another thread and could
    // otherwise look for the callback before it is there.
    const auto id = File(mEVSDelegates, std::move(callback));
    send(id.c_str(), email.c_str(), Name().c_str());
}

void NativeKivaCentralServices::VerifyPin(const std::string& pin, const std::string& email, EVSCallback callback) {
    RequireArgument(callback != nullptr, "callback");
    const auto send = Bind(Library::VerifyPin, Service());
    const auto id = File(mEVSDelegates, std::move(callback));
    // The pin goes before the address; both are texts, so the compiler would not notice a swap.
    send(id.c_str(), pin.c_str(), email.c_str(), Name().c_str());
}

void NativeKivaCentralServices::CheckState(EVSCallback callback) {
    RequireArgument(callback != nullptr, "callback");
    const auto send = Bind(Library::CheckState, Service());
    const auto id = File(mEVSDelegates, std::move(callback));
    send(id.c_str(), Name().c_str());
}

void NativeKivaCentralServices::RequestAccountOperation(AccountAction action, AccountCallback callback) {
    RequireArgument(callback != nullptr, "callback");
    const auto send = Bind(Library::RequestAccountOperation, Service());
    const auto id = File(mAccountDelegates, std::move(callback));
    send(id.c_str(), static_cast<std::int32_t>(action), Name().c_str());
}

void NativeKivaCentralServices::RegisterCustomActionHandler(const std::string& action, CustomActionHandler h) {
    RequireArgument(!action.empty(), "action");
    RequireArgument(h != nullptr, "h");
    const auto send = Bind(Library::RegisterCustomActionHandler, Service());
    // Check and insertion share one lock, so of two threads registering the same action just one
    // succeeds, and the handler already there is left as it was. The lock ends with the if
    // statement, before the library is called.
    if (const std::scoped_lock lock(mCallbackLock); !mCustomActionHandlers.try_emplace(action, std::move(h)).second) {
        throw runtime::InvalidOperationError("Handler for " + action + " has already been registered");
    }
    send(action.c_str(), Name().c_str());
}

void NativeKivaCentralServices::AddIdentity(const std::string& idKey, const std::string& idValue) {
    Library::AddIdentity(Service(), idKey.c_str(), idValue.c_str());
}

void NativeKivaCentralServices::SetValue(const std::string& name, const runtime::Value& val, const OptionalText& op) {
    RequireArgument(!val.IsNull(), "val");
    UpdateValue(UpdateValueInput(name).DoOp(op).ValByType(val));
}

void NativeKivaCentralServices::UpdateValue(const UpdateValueInput& val) {
    Library::UpdateValue(Service(), val.mName.c_str(), OrNull(val.mColType), OrNull(val.mMapKey), OrNull(val.mValType),
                         OrNull(val.mVal), OrNull(val.mOp));
}

void NativeKivaCentralServices::OnTagReceived(const JsonResult& reply) {
    // Kept, as one request may be answered repeatedly; a reply with an unknown id is ignored.
    if (const auto callback = Find(mTagDelegates, reply["id"].AsString(), AfterReply::Keep)) {
        callback(reply["tag"].AsString(), reply["tagMetadata"].AsString());
    }
}

void NativeKivaCentralServices::OnPayloadReceived(const JsonResult& reply) {
    if (const auto callback = Find(mPayloadDelegates, reply["id"].AsString(), AfterReply::Keep)) {
        callback({reply["tagName"].AsString(), reply["payloadName"].AsString(), reply["payloadMetadata"].AsString(),
                  reply["payloadPath"].AsString()});
    }
}

void NativeKivaCentralServices::OnEVSCallback(const JsonResult& reply) {
    if (const auto callback = Find(mEVSDelegates, reply["id"].AsString(), AfterReply::Drop)) {
        callback(reply["state"].AsString(), reply["error"].AsString());
    }
}

void NativeKivaCentralServices::OnAccountCallback(const JsonResult& reply) {
    if (const auto callback = Find(mAccountDelegates, reply["id"].AsString(), AfterReply::Drop)) {
        callback({reply["status"].AsString(), AccountStatus::ErrorCode{reply["code"].AsInt32()},
                  reply["error"].AsString(), TextMembers(reply["extra"])});
    }
}

void NativeKivaCentralServices::OnCustomAction(const JsonResult& reply) {
    // A reply without an action looks for the empty name, under which RegisterCustomActionHandler
    // files nothing, so it ends in the exception below. An unknown action is an error here, unlike
    // an unknown id in the other receivers.
    const auto action = reply["action"].AsString().value_or("");
    const auto handler = Find(mCustomActionHandlers, action, AfterReply::Keep);
    if (!handler) throw runtime::InvalidOperationError("No handler for " + action);
    handler({action, TextMembers(reply["data"])});
}

}  // namespace Brae::KivaCentralServices::Implementation
