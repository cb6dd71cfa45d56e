#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

/// The remote configuration: text values under text keys, with local overrides, updated on request. Its listeners
/// hear of updates and of new configuration while the hub pumps their group.
class IDirectorService : public HandleObject {
public:
    using Text = std::optional<std::string>;
    using Listener = Ostra::Foundation::Utilities::Callback<std::shared_ptr<IDirectorService>>;

    using HandleObject::HandleObject;
    ~IDirectorService() override;

    [[nodiscard]] bool isConfigurationAvailable();
    [[nodiscard]] Text getConfigurationValue(const Text& key);
    [[nodiscard]] Text getConfigurationValue(const Text& key, const Text& defaultValue);
    void setConfigurationValue(const Text& key, const Text& value);
    void resetConfigurationValue(const Text& key);
    void finalizeConfigurationCustomization(bool configurationReady);
    void updateConfiguration();
    /// Registrations last as long as the native service. A callback without an action throws InvalidOperationError.
    void listenToConfigurationUpdate(const Listener& callback);
    void listenToNewConfigurationAvailable(const Listener& callback);
    [[nodiscard]] Text dumpAllConfigurations();
};

class DirectorService {
public:
    [[nodiscard]] static std::shared_ptr<IDirectorService> getService(const std::shared_ptr<IHub>& hub);
};

}  // namespace ostra::foundation
