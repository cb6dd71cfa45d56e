#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

/// A user as the device's first-party platform knows it. One handle gives one object while it is held.
class IPlatformUser : public HandleObject {
public:
    using HandleObject::HandleObject;
    ~IPlatformUser() override;

    [[nodiscard]] std::uint64_t getUserId();
    [[nodiscard]] std::optional<std::string> getUserIdAsString();
    [[nodiscard]] std::optional<std::string> getDisplayName();
    [[nodiscard]] bool isValid();
    /// The platform's own reference to the user, opaque here.
    [[nodiscard]] std::uint64_t getFirstPartyObject();
};

class PlatformUser {
public:
    /// Null when the native side makes none.
    [[nodiscard]] static std::shared_ptr<IPlatformUser> createForUserIndex(std::uint8_t firstPartyUserIndex);
    [[nodiscard]] static std::shared_ptr<IPlatformUser> createForUserId(std::uint64_t firstPartyUserId);
};

/// Binds, adds or removes the platform user of a user index.
class IPlatformUserUpdateService : public HandleObject {
public:
    static constexpr std::uint32_t kInvalidUserIndex = 0xFFFF'FFFF;

    enum class Action : std::uint32_t { SET = 0, ADD = 1, REMOVE = 2 };

    using HandleObject::HandleObject;
    ~IPlatformUserUpdateService() override;

    /// Absent on success; the native side's failure otherwise.
    [[nodiscard]] std::optional<Error> updatePlatformUser(Action actionType, const std::shared_ptr<IPlatformUser>& user,
                                                          std::uint32_t userIndex);
    void refreshFromMurkSDKUserList();
};

class PlatformUserUpdateService {
public:
    [[nodiscard]] static std::shared_ptr<IPlatformUserUpdateService> getService(const std::shared_ptr<IHub>& hub);
};

/// Reports changes of the platform users, detects the platform's user list and reads it.
class IPlatformUserUpdateListener : public HandleObject {
public:
    using UserList = std::map<std::uint32_t, std::shared_ptr<IPlatformUser>>;
    using UpdateCallback = Ostra::Foundation::Utilities::Callback<IPlatformUserUpdateService::Action,
                                                                  std::shared_ptr<IPlatformUser>, std::uint32_t>;
    using DetectCallback = Ostra::Foundation::Utilities::Callback<std::optional<Error>>;

    using HandleObject::HandleObject;
    ~IPlatformUserUpdateListener() override;

    /// Hears (action, user, user index) for each change, for as long as the native listener lives.
    void addPlatformUserUpdatedCallback(const UpdateCallback& callback);
    /// Delivered once, with an absent error for success.
    void detectPlatformUserList(const DetectCallback& callback);
    /// Hands the native side `outPlatformUserList` and fills it with the list that comes back, by user index. The
    /// map keeps what it held if nothing comes back.
    void getPlatformUserList(UserList& outPlatformUserList);
};

class PlatformUserUpdateListener {
public:
    [[nodiscard]] static std::shared_ptr<IPlatformUserUpdateListener> getService(const std::shared_ptr<IHub>& hub);
};

}  // namespace ostra::foundation
