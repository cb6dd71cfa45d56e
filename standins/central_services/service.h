#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

namespace standins {

/// The publisher's central services without a server, behind the native library "kivacentralservices". It plays an
/// adult who accepts every notice. Replies go to the node `host` in the next frame. Any thread may call.
class CentralService {
public:
    explicit CentralService(std::string host);

    /// Also the pin that verifies an e-mail address, since no mail is sent.
    [[nodiscard]] const std::string& IdentityPin() const { return mPin; }

    /// As JSON. Only the European rules apply.
    [[nodiscard]] const char* PrivacyStatus(std::int32_t type);

    void ShowConsent(const std::string& placement, const std::string& host);
    [[nodiscard]] bool HasConsent();

    /// Shows and dismisses the event; in between, it runs the custom action of the same name if there is one.
    void TriggerEvent(const std::string& name);
    void RegisterAction(const std::string& action);

    static void SendTag(const std::string& id, const std::string& tagName, const std::string& tag,
                        const std::string& host);

    void RequestPin(const std::string& id, const std::string& email, const std::string& host);
    void VerifyPin(const std::string& id, const std::string& pin, const std::string& email, const std::string& host);
    void CheckState(const std::string& id, const std::string& host);

    void OperateOnAccount(const std::string& id, std::int32_t action, const std::string& host);

private:
    void SendVerification(const std::string& id, const char* error, const std::string& host) const;

    const std::string mHost;
    const std::string mPin;

    std::mutex mMutex;
    std::set<std::string> mActions;
    std::string mEmail;
    bool mEmailVerified = false;
    bool mHasConsent = false;
    bool mDeletionPending = false;
};

}  // namespace standins
