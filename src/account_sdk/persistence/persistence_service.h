#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"
#include "account_sdk/foundation/platform_user.h"

namespace ostra::foundation {

class IStreamContainer;
class IStreamDelegate;

/// A named store of text values under text keys, kept by the native side. Made only from a handle that
/// IPersistenceService::requestContainer hands out; reads and writes are plain calls that return the native result.
class IPersistenceContainer : public HandleObject {
public:
    enum class Encryption : std::int32_t { NONE = 0, DEFAULT = 1 };

    using Text = std::optional<std::string>;

    /// Which container: a name, and optionally the platform user it belongs to and its encryption.
    struct ContainerDetails : Record<ContainerDetails> {
        Text containerName;
        std::shared_ptr<IPlatformUser> user;
        Encryption encryption = Encryption::NONE;

        static constexpr auto Fields() {
            return std::tuple(&ContainerDetails::containerName, &ContainerDetails::user, &ContainerDetails::encryption);
        }
        bool operator==(const ContainerDetails&) const = default;
    };

    using Outcome = std::optional<Error>;

    using HandleObject::HandleObject;
    ~IPersistenceContainer() override;

    [[nodiscard]] bool isEncrypted();
    void setEncrypted(Encryption encryption);
    /// True when the container holds no key.
    [[nodiscard]] bool empty();
    [[nodiscard]] bool hasKey(const Text& key);
    void removeKey(const Text& key);
    /// What the native store holds under `key`; for a missing key, its answer (absent, or `defaultValue`).
    [[nodiscard]] Text getValue(const Text& key);
    [[nodiscard]] Text getValue(const Text& key, const Text& defaultValue);
    void setValue(const Text& key, const Text& value);
    void clear();
    /// Commits the container: an immediate refusal is returned, and the outcome then comes through `callback`.
    [[nodiscard]] Outcome update(const Ostra::Foundation::Utilities::Callback<Outcome>& callback);
    /// Commits the container and returns the outcome, absent on success.
    [[nodiscard]] Outcome update();
};

/// The account platform's local store on a hub: it hands out key-value and stream containers and says when it is
/// ready. Failures come back as errors in the foundation domain's persistence codes; nothing here throws for them.
/// Main thread; completions arrive while the hub pumps.
class IPersistenceService : public HandleObject {
public:
    /// The largest container the platform keeps, published for callers; nothing here enforces it.
    static constexpr std::uint64_t kMaximumContainerDataSize = 102400;

    using Text = std::optional<std::string>;
    using Outcome = std::optional<Error>;
    using ContainerDetails = IPersistenceContainer::ContainerDetails;
    template <class... Results>
    using Callback = Ostra::Foundation::Utilities::Callback<Results...>;
    using ContainerCallback = Callback<std::shared_ptr<IPersistenceContainer>, Outcome>;
    using StreamContainerCallback = Callback<std::shared_ptr<IStreamContainer>, Outcome>;

    using HandleObject::HandleObject;
    ~IPersistenceService() override;

    [[nodiscard]] bool isInitialized();
    /// Hears the service on each initialisation update, for as long as the native service lives.
    void listenToInitializationUpdate(const Callback<std::shared_ptr<IPersistenceService>>& callback);
    void checkContainerExistence(const Text& containerName, const Callback<bool, Outcome>& callback);
    void requestContainer(const std::optional<ContainerDetails>& details, const ContainerCallback& callback);
    void requestContainer(const Text& containerName, bool encrypted, const ContainerCallback& callback);
    void deleteContainer(const Text& containerName, const Callback<Outcome>& callback);
    void deleteContainer(const std::optional<ContainerDetails>& details, const Callback<Outcome>& callback);
    [[nodiscard]] Text getPublisherName();
    void setPublisherName(const Text& overridePublisherName);

    /// Gives the stream containers their back end; readiness then shows through isInitialized and its listener.
    void initializeWithStreamDelegate(const std::shared_ptr<IStreamDelegate>& streamDelegate);
    void requestStreamContainer(const std::optional<ContainerDetails>& details,
                                const StreamContainerCallback& callback);
    void requestStreamContainer(const Text& containerName, bool encrypted, const StreamContainerCallback& callback);
};

class PersistenceService {
public:
    [[nodiscard]] static std::shared_ptr<IPersistenceService> getService(const std::shared_ptr<IHub>& hub);
    /// The hub's own back end for stream containers; null if it has none.
    [[nodiscard]] static std::shared_ptr<IStreamDelegate> getDefaultStreamDelegate(const std::shared_ptr<IHub>& hub);
};

}  // namespace ostra::foundation
