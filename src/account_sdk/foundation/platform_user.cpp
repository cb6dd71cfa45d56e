/*
 * Wraps native platform-user objects so that callers can query users, change them and hear about
 * changes. The static factories and service getters return shared objects, and the other methods
 * pass the stored `m_handle` to the native function so that it knows which object is meant.
 * Results that need converting go through calls::Get and callbacks through calls::Async, while
 * plain 64-bit numbers are returned as they come. Only the user list is marshalled by hand,
 * because it travels in both directions.
 */
#include "account_sdk/foundation/platform_user.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Ostra::Foundation::Utilities::MarshalUtility;

// The destroy function has to match the class of the handle, so each handle class here has its own
// destructor that names its own function.
IPlatformUser::~IPlatformUser() { Finalise(native::ostra_foundation_IPlatformUser_destroy); }

std::uint64_t IPlatformUser::getUserId() { return native::ostra_foundation_IPlatformUser_getUserId(m_handle); }

// The optional keeps a missing text apart from an empty one, so callers must test it before
// reading.
std::optional<std::string> IPlatformUser::getUserIdAsString() {
    return calls::Get<std::optional<std::string>>(native::ostra_foundation_IPlatformUser_getUserIdAsString, m_handle);
}

std::optional<std::string> IPlatformUser::getDisplayName() {
    return calls::Get<std::optional<std::string>>(native::ostra_foundation_IPlatformUser_getDisplayName, m_handle);
}

bool IPlatformUser::isValid() { return calls::Get<bool>(native::ostra_foundation_IPlatformUser_isValid, m_handle); }

std::uint64_t IPlatformUser::getFirstPartyObject() {
    return native::ostra_foundation_IPlatformUser_getFirstPartyObject(m_handle);
}

// The index is unsigned and is widened from 8 to 32 bits, so 255 reaches the native function as
// 255, with no sign extension.
std::shared_ptr<IPlatformUser> PlatformUser::createForUserIndex(std::uint8_t firstPartyUserIndex) {
    return calls::Get<std::shared_ptr<IPlatformUser>>(native::ostra_foundation_PlatformUser_createForUserIndex,
                                                      static_cast<std::uint32_t>(firstPartyUserIndex));
}

std::shared_ptr<IPlatformUser> PlatformUser::createForUserId(std::uint64_t firstPartyUserId) {
    return calls::Get<std::shared_ptr<IPlatformUser>>(native::ostra_foundation_PlatformUser_createForUserId,
                                                      firstPartyUserId);
}

IPlatformUserUpdateService::~IPlatformUserUpdateService() {
    Finalise(native::ostra_foundation_IPlatformUserUpdateService_destroy);
}

// Neither `user` nor `userIndex` is checked here; a null user or kInvalidUserIndex is handed on as
// given.
std::optional<Error> IPlatformUserUpdateService::updatePlatformUser(Action actionType,
                                                                    const std::shared_ptr<IPlatformUser>& user,
                                                                    std::uint32_t userIndex) {
    return calls::Get<std::optional<Error>>(native::ostra_foundation_IPlatformUserUpdateService_updatePlatformUser,
                                            m_handle, actionType, user, userIndex);
}

void IPlatformUserUpdateService::refreshFromMurkSDKUserList() {
    native::ostra_foundation_IPlatformUserUpdateService_refreshFromMurkSDKUserList(m_handle);
}

std::shared_ptr<IPlatformUserUpdateService> PlatformUserUpdateService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<IPlatformUserUpdateService>>(
        native::ostra_foundation_PlatformUserUpdateService_getService, hub);
}

IPlatformUserUpdateListener::~IPlatformUserUpdateListener() {
    Finalise(native::ostra_foundation_IPlatformUserUpdateListener_destroy);
}

// calls::Async takes the callback right after the native function and the handle after that,
// whereas calls::Get is followed directly by the native arguments.
void IPlatformUserUpdateListener::addPlatformUserUpdatedCallback(const UpdateCallback& callback) {
    calls::Async(native::ostra_foundation_IPlatformUserUpdateListener_addPlatformUserUpdatedCallback, callback,
                 m_handle);
}

void IPlatformUserUpdateListener::detectPlatformUserList(const DetectCallback& callback) {
    calls::Async(native::ostra_foundation_IPlatformUserUpdateListener_detectPlatformUserList, callback, m_handle);
}

void IPlatformUserUpdateListener::getPlatformUserList(UserList& outPlatformUserList) {
    // The raw function is resolved and called directly because the returned pointer is needed for
    // ReadFromBridge, whose result decides whether the caller's map changes.
    const auto function = native::ostra_foundation_IPlatformUserUpdateListener_getPlatformUserList.Resolve();
    void* list = function(m_handle, MarshalUtility::Serialize(outPlatformUserList));
    // Reading into a separate map makes the update a whole replacement, not a merge: if the caller
    // held users 0 and 1 and only 1 comes back, 0 is gone afterwards.
    UserList read;
    if (MarshalUtility::ReadFromBridge(list, read)) outPlatformUserList = std::move(read);
}

std::shared_ptr<IPlatformUserUpdateListener> PlatformUserUpdateListener::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<IPlatformUserUpdateListener>>(
        native::ostra_foundation_PlatformUserUpdateListener_getService, hub);
}

}  // namespace ostra::foundation
