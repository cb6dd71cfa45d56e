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

/// The account platform: a player registers, logs in with an e-mail address and the code sent to it, reads the
/// account's ids that the login left, keeps a value in the platform's store and reads it back, gets a local
/// notification and logs out. Each step shows on a line of its own, and each works with the offline stand-ins.
class AccountScreen final : public Screen {
public:
    AccountScreen();
    ~AccountScreen() override;

    [[nodiscard]] std::string Title() const override { return "Account"; }
    /// Shows the log and the button that sets the player off on the road.
    void Open(engine::Node& root) override;
    void Close() override { *mOpen = false; }
    /// Clicks the button, then waits for the road's end.
    runtime::Task<> PlayThrough() override;

private:
    /// The road, step by step. It stops after the step at which the screen closes.
    static runtime::Task<> Run(AccountScreen* self, std::shared_ptr<const bool> open);

    /// Adds a line to the screen's log, and to the program's.
    void Say(const std::string& line);

    std::shared_ptr<bool> mOpen = std::make_shared<bool>(true);
    engine::Ref<engine::Node> mStart;
    std::optional<runtime::Task<>> mRoad;

    engine::Ref<Ostra::Foundation::Utilities::SdkLifeCycleHelper> mSdk;
    engine::Ref<engine::Text> mLog;
    std::shared_ptr<ostra::authentication::ThirdPartyRegistry> mRegistry;
    std::shared_ptr<ostra::authentication::LumoAuthService> mLogin;
};

}  // namespace Demo
