#include <cctype>

#include <fmt/format.h>

#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/lifecycle.h"

namespace {

using namespace standins::account;
using Text = std::optional<std::string>;

Core& core() { return Core::Get(); }

/// What the device and the application are, offline, with the three values that callers may change.
struct Environment {
    std::mutex mutex;
    std::string releaseType = "development";
    std::string countryCode = "US";
    std::string languageCode = "en";
};

std::shared_ptr<Environment> EnvironmentOf(Handle service) {
    return core().Service<Environment>(HubOf(service), "environment.state");
}

/// The environment in use: the configuration's override, else its default.
std::string EnvironmentIdentifier(Handle hub) {
    const auto config = core().ConfigOf(hub);
    if (!config) return "production";
    return config->overrideEnvironmentIdentifier.value_or(config->defaultEnvironmentIdentifier.value_or("production"));
}

/// A fixed answer of the environment, computed from the hub where it depends on it.
template <class Answer>
Block Tell(Handle service, Answer answer) {
    return Safely([&] { return core().Find(service) ? Give(answer(HubOf(service))) : static_cast<Block>(nullptr); });
}

/// Two ASCII letters, as country and language codes are.
bool IsCode(const std::string& code) {
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

/// The remote configuration: what the server sent (offline, the defaults), and the caller's overrides above it.
struct Director {
    std::mutex mutex;
    bool available = false;
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> overrides;
};

std::shared_ptr<Director> DirectorOf(Handle service) {
    return core().Service<Director>(HubOf(service), "director.state");
}

std::optional<std::string> Lookup(Director& director, const std::string& key) {
    if (const auto found = director.overrides.find(key); found != director.overrides.end()) return found->second;
    if (const auto found = director.values.find(key); found != director.values.end()) return found->second;
    return std::nullopt;
}

void Announce(Handle service, const std::string& event) {
    const auto hub = HubOf(service);
    for (const auto& listener : core().ListenersOf(hub, event)) {
        const auto routine = reinterpret_cast<HandleRoutine>(listener.routine);
        core().Post(hub, listener.group, [=, pointer = listener.callback] { routine(pointer, service); }, nullptr);
    }
}

}  // namespace

extern "C" {

Block ostra_foundation_IEnvironmentService_getApplicationName(Handle service) {
    return Tell(service, [](Handle) { return std::string("Zorn"); });
}
Block ostra_foundation_IEnvironmentService_getApplicationVersion(Handle service) {
    return Tell(service, [](Handle) { return std::string("1.0.0"); });
}
Block ostra_foundation_IEnvironmentService_getApplicationIdentifier(Handle service) {
    return Tell(service, [](Handle hub) {
        const auto config = core().ConfigOf(hub);
        return config ? config->productId.value_or("") : std::string();
    });
}
Block ostra_foundation_IEnvironmentService_getEnvironmentIdentifier(Handle service) {
    return Tell(service, EnvironmentIdentifier);
}
Block ostra_foundation_IEnvironmentService_getDevicePlatform(Handle service) {
    return Tell(service, [](Handle) { return std::string("android"); });
}
Block ostra_foundation_IEnvironmentService_getDeviceTypeId(Handle service) {
    return Tell(service, [](Handle) { return std::string("phone"); });
}
Block ostra_foundation_IEnvironmentService_getPlatformId(Handle service) {
    return Tell(service, [](Handle) { return std::string("android"); });
}
Block ostra_foundation_IEnvironmentService_getDevicePlatformId(Handle service) {
    return Tell(service, [](Handle) { return std::string("DEVICE_PLATFORM_ANDROID"); });
}
Block ostra_foundation_IEnvironmentService_getPlayerNetworkId(Handle service) {
    return Tell(service, [](Handle) { return std::string("offline"); });
}
Block ostra_foundation_IEnvironmentService_getDeviceIdentifierForVendor(Handle service) {
    return Tell(service, [](Handle hub) { return fmt::format("offline-vendor-{}", hub); });
}
Block ostra_foundation_IEnvironmentService_getDeviceIdentifierForAdvertiser(Handle service) {
    // Offline there is no advertising identifier to give out.
    return Tell(service, [](Handle) { return std::string(); });
}
Block ostra_foundation_IEnvironmentService_getReleaseType(Handle service) {
    return Safely([&] {
        const auto state = EnvironmentOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(state->releaseType);
    });
}
Block ostra_foundation_IEnvironmentService_getValueFromConfigurationFile(Handle service, Block key) {
    return Safely([&] {
        const auto name = TakeText(key);
        const auto hub = HubOf(service);
        const auto config = core().ConfigOf(hub);
        std::optional<std::string> value;
        if (name == "ENVIRONMENT") value = EnvironmentIdentifier(hub);
        if (name == "CLIENT_ID" && config) value = config->clientId;
        if (name == "PRODUCT_ID" && config) value = config->productId;
        return Give(value);
    });
}
Block ostra_foundation_IEnvironmentService_getApplicationBundleFolder(Handle service) {
    return Tell(service, [](Handle) { return std::string("package"); });
}
Block ostra_foundation_IEnvironmentService_getApplicationDocumentFolder(Handle service) {
    return Tell(service, [](Handle) { return std::string("documents"); });
}
Block ostra_foundation_IEnvironmentService_getOperatingSystemVersion(Handle service) {
    return Tell(service, [](Handle) { return std::string("14"); });
}
Block ostra_foundation_IEnvironmentService_getDeviceManufacturer(Handle service) {
    return Tell(service, [](Handle) { return std::string("Offline"); });
}
Block ostra_foundation_IEnvironmentService_getDeviceModel(Handle service) {
    return Tell(service, [](Handle) { return std::string("Stand-in"); });
}
Block ostra_foundation_IEnvironmentService_getLanguageCode(Handle service) {
    return Safely([&] {
        const auto state = EnvironmentOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(state->languageCode);
    });
}
Block ostra_foundation_IEnvironmentService_getCountryCode(Handle service) {
    return Safely([&] {
        const auto state = EnvironmentOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(state->countryCode);
    });
}
Block ostra_foundation_IEnvironmentService_getDeviceLocale(Handle service) {
    return Safely([&] {
        const auto state = EnvironmentOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(state->languageCode + "_" + state->countryCode);
    });
}
Block ostra_foundation_IEnvironmentService_getDeviceTimeZone(Handle service) {
    return Tell(service, [](Handle) { return std::string("UTC"); });
}
void ostra_foundation_IEnvironmentService_setReleaseType(Handle service, Block releaseType) {
    Safely([&] {
        const auto type = TakeText(releaseType);
        const auto state = EnvironmentOf(service);
        if (!state) return;
        const std::lock_guard lock(state->mutex);
        state->releaseType = type;
    });
}
Flag ostra_foundation_IEnvironmentService_setCountryCode(Handle service, Block countryCode) {
    return Safely([&] {
        auto code = TakeText(countryCode);
        const auto state = EnvironmentOf(service);
        if (!state || !IsCode(code)) return 0;
        for (auto& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const std::lock_guard lock(state->mutex);
        state->countryCode = code;
        return 1;
    });
}
Flag ostra_foundation_IEnvironmentService_setLanguageCode(Handle service, Block languageCode) {
    return Safely([&] {
        auto code = TakeText(languageCode);
        const auto state = EnvironmentOf(service);
        if (!state || !IsCode(code)) return 0;
        for (auto& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const std::lock_guard lock(state->mutex);
        state->languageCode = code;
        return 1;
    });
}

// The director.

Flag ostra_foundation_IDirectorService_isConfigurationAvailable(Handle service) {
    return Safely([&] {
        const auto state = DirectorOf(service);
        if (!state) return 0;
        const std::lock_guard lock(state->mutex);
        return state->available ? 1 : 0;
    });
}
Block ostra_foundation_IDirectorService_getConfigurationValue_0(Handle service, Block key) {
    return Safely([&] {
        const auto name = TakeText(key);
        const auto state = DirectorOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(Lookup(*state, name));
    });
}
Block ostra_foundation_IDirectorService_getConfigurationValue_1(Handle service, Block key, Block defaultValue) {
    return Safely([&] {
        const auto name = TakeText(key);
        const auto fallback = Take<Text>(defaultValue);
        const auto state = DirectorOf(service);
        if (!state) return Give(fallback);
        const std::lock_guard lock(state->mutex);
        const auto value = Lookup(*state, name);
        return Give(value ? value : fallback);
    });
}
void ostra_foundation_IDirectorService_setConfigurationValue(Handle service, Block key, Block value) {
    Safely([&] {
        const auto name = TakeText(key);
        const auto text = TakeText(value);
        const auto state = DirectorOf(service);
        if (!state) return;
        const std::lock_guard lock(state->mutex);
        state->overrides[name] = text;
    });
}
void ostra_foundation_IDirectorService_resetConfigurationValue(Handle service, Block key) {
    Safely([&] {
        const auto name = TakeText(key);
        const auto state = DirectorOf(service);
        if (!state) return;
        const std::lock_guard lock(state->mutex);
        state->overrides.erase(name);
    });
}
void ostra_foundation_IDirectorService_finalizeConfigurationCustomization(Handle service, Flag configurationReady) {
    Safely([&] {
        const auto state = DirectorOf(service);
        if (!state || configurationReady == 0) return;
        {
            const std::lock_guard lock(state->mutex);
            state->available = true;
        }
        Announce(service, "director.new");
    });
}
void ostra_foundation_IDirectorService_updateConfiguration(Handle service) {
    Safely([&] {
        const auto state = DirectorOf(service);
        if (!state) return;
        {
            // Offline the server's configuration is the environment the hub runs in.
            const std::lock_guard lock(state->mutex);
            state->values["environment"] = EnvironmentIdentifier(HubOf(service));
            state->available = true;
        }
        Announce(service, "director.updated");
        Announce(service, "director.new");
    });
}
void ostra_foundation_IDirectorService_listenToConfigurationUpdate(Handle service, HandleRoutine routine, GroupId group,
                                                                   Pointer callback) {
    Safely([&] {
        core().Listen(HubOf(service), "director.updated",
                      {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}
void ostra_foundation_IDirectorService_listenToNewConfigurationAvailable(Handle service, HandleRoutine routine,
                                                                         GroupId group, Pointer callback) {
    Safely([&] {
        core().Listen(HubOf(service), "director.new",
                      {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}
Block ostra_foundation_IDirectorService_dumpAllConfigurations(Handle service) {
    return Safely([&] {
        const auto state = DirectorOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        auto all = state->values;
        for (const auto& [key, value] : state->overrides) all[key] = value;
        std::string dump;
        for (const auto& [key, value] : all) dump += fmt::format("{}={}\n", key, value);
        return Give(dump);
    });
}

// The application lifecycle.

void ostra_foundation_IApplicationLifecycleService_addEventCallback(Handle service, HandleValueRoutine routine,
                                                                    GroupId group, Pointer callback) {
    Safely([&] {
        core().Listen(HubOf(service), "lifecycle",
                      {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}
Block ostra_foundation_IApplicationLifecycleService_getEventAttribute(Handle service, Block key) {
    return Safely([&] {
        const auto name = TakeText(key);
        const auto attributes = LifecycleAttributes(HubOf(service));
        const auto found = attributes.find(name);
        return found == attributes.end() ? static_cast<Block>(nullptr) : Give(found->second);
    });
}
Block ostra_foundation_IApplicationLifecycleService_getAttributeIosResumedByPushNotificationFlag() {
    return Safely([] { return Give(std::string("resumedByPushNotification")); });
}
Block ostra_foundation_IApplicationLifecycleService_getAttributeIosAppOpenedByUrl() {
    return Safely([] { return Give(std::string("openedByUrl")); });
}

}  // extern "C"
