#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "screen.h"

namespace ostra::authentication {
class LumoAuthService;
class ThirdPartyRegistry;
}  // namespace ostra::authentication

namespace ostra::foundation {
class IHub;
}

namespace Ostra::Foundation::Utilities {
class SdkLifeCycleHelper;
}

namespace Demo {

/// The account platform: a player logs in with an e-mail address and the code sent to it, asks the identity service
/// for the account, keeps a value in the platform's store and reads it back, gets a local notification and logs out.
/// Each step shows on a line of its own.
class AccountScreen final : public Screen {
public:
    AccountScreen();
    ~AccountScreen() override;

    [[nodiscard]] std::string Title() const override { return "Account"; }
    void Open(engine::Node& root) override;
    runtime::Task<> PlayThrough() override;

private:
    /// Adds a line to the screen's log.
    void Say(const std::string& line);

    engine::Ref<Ostra::Foundation::Utilities::SdkLifeCycleHelper> mSdk;
    engine::Ref<engine::Text> mLog;
    std::shared_ptr<ostra::authentication::ThirdPartyRegistry> mRegistry;
    std::shared_ptr<ostra::authentication::LumoAuthService> mLogin;
};

}  // namespace Demo
