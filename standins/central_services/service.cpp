/*
 * Keeps consent, registered actions, e-mail verification and account deletion as a few fields in
 * memory and answers requests from them. Calls that touch those fields hold mMutex, and outcomes
 * go out as JSON messages through Reply, except for PrivacyStatus and HasConsent, which return
 * theirs. RequestPin has to precede VerifyPin, and RegisterAction has to precede the TriggerEvent
 * that should run the action.
 */
#include "standins/central_services/service.h"

#include <random>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "runtime/json.h"
#include "runtime/text.h"

namespace standins {
namespace {

using runtime::Json;

constexpr std::int32_t kEuropeanRules = 2;

// OperateOnAccount compares raw numbers with these, so their order fixes the values 0, 1 and 2.
enum AccountAction { Query, Delete, CancelDeletion };

void Reply(const std::string& host, std::string operation, const Json& message) {
    // Bytes that are not valid UTF-8 become U+FFFD; the default error handler would throw on them.
    engine::SendMessage(host, std::move(operation), message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

// The remainder is padded to six digits, so 42 becomes 000042.
CentralService::CentralService(std::string host)
    : mHost(std::move(host)), mPin(fmt::format("{:06}", std::random_device()() % 1'000'000)) {}

const char* CentralService::PrivacyStatus(std::int32_t type) {
    if (type != kEuropeanRules) return R"({"applyType":0,"applyStatus":1})";
    // HasConsent locks mMutex, which is not recursive, so this method must be called without the
    // lock.
    return HasConsent() ? R"({"applyType":2,"applyStatus":2,"responseType":2,"responseStatus":3,"ageStatus":2})"
                        : R"({"applyType":2,"applyStatus":2})";
}

void CentralService::ShowConsent(const std::string& placement, const std::string& host) {
    const std::scoped_lock lock(mMutex);
    mHasConsent = true;
    Reply(host, "OnShowConsent", {{"status", "shown"}, {"placement", placement}});
    Reply(host, "OnConsentUpdate",
          {{"placement", placement},
           {"noticeAccepted", true},
           {"behavioralAdsAccepted", true},
           {"personalizationAccepted", true},
           {"doesGDPRApply", true}});
}

bool CentralService::HasConsent() {
    const std::scoped_lock lock(mMutex);
    return mHasConsent;
}

void CentralService::TriggerEvent(const std::string& name) {
    const std::scoped_lock lock(mMutex);
    const Json event{{"event", name}};
    Reply(mHost, "OnShowTriggerEvent", event);
    // The lock spans all three messages, so two threads' events cannot interleave.
    if (mActions.contains(name)) Reply(mHost, "OnCustomAction", {{"action", name}, {"data", event}});
    Reply(mHost, "OnDismissTriggerEvent", event);
}

void CentralService::RegisterAction(const std::string& action) {
    const std::scoped_lock lock(mMutex);
    mActions.insert(action);
}

void CentralService::SendTag(const std::string& id, const std::string& tagName, const std::string& tag,
                             const std::string& host) {
    Reply(host, "OnTagReceived", {{"id", id}, {"tag", tag}, {"tagMetadata", "{}"}});
    Reply(host, "OnPayloadReceived",
          {{"id", id}, {"tagName", tagName}, {"payloadName", tag}, {"payloadMetadata", "{}"}});
}

void CentralService::RequestPin(const std::string& id, const std::string& email, const std::string& host) {
    const std::scoped_lock lock(mMutex);
    // A refused address leaves mEmail and mEmailVerified alone, so the reply still carries the
    // state of the earlier address.
    if (!runtime::Contains(email, "@")) return SendVerification(id, "invalid address", host);
    mEmail = email;
    // Even a repeated request for a verified address sets it back to pending.
    mEmailVerified = false;
    SendVerification(id, nullptr, host);
}

void CentralService::VerifyPin(const std::string& id, const std::string& pin, const std::string& email,
                               const std::string& host) {
    const std::scoped_lock lock(mMutex);
    // Without the empty check, an empty address would match before any request. A wrong pin does
    // not undo an earlier verification.
    if (mEmail.empty() || email != mEmail || pin != mPin) return SendVerification(id, "wrong pin", host);
    mEmailVerified = true;
    SendVerification(id, nullptr, host);
}

void CentralService::CheckState(const std::string& id, const std::string& host) {
    const std::scoped_lock lock(mMutex);
    SendVerification(id, nullptr, host);
}

// Reads the fields without locking, so the caller must hold mMutex.
void CentralService::SendVerification(const std::string& id, const char* error, const std::string& host) const {
    Json message{{"id", id}, {"state", mEmailVerified ? "verified" : mEmail.empty() ? "unverified" : "pending"}};
    if (error) message["error"] = error;
    Reply(host, "OnEVSCallback", message);
}

void CentralService::OperateOnAccount(const std::string& id, std::int32_t action, const std::string& host) {
    const std::scoped_lock lock(mMutex);
    Json message{{"id", id}, {"code", 0}};
    const auto refuse = [&](int code, const char* error) { message.update({{"code", code}, {"error", error}}); };
    switch (action) {
        case Query: break;
        case Delete:
            // The exchange sets the flag and yields its old value: a first deletion gives code 0,
            // a second 4009, both with status pending_deletion.
            if (std::exchange(mDeletionPending, true)) refuse(4009, "deletion is already pending");
            break;
        case CancelDeletion:
            if (!std::exchange(mDeletionPending, false)) refuse(4012, "no deletion is pending");
            break;
        default: refuse(4000, "unknown action");
    }
    message["status"] = mDeletionPending ? "pending_deletion" : "active";
    Reply(host, "OnAccountCallback", message);
}

}  // namespace standins
