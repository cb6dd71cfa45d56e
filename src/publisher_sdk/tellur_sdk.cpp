/*
 * Keeps the publisher's SDK behind one component. Instance finds or creates it, Initialize starts
 * the facades from their configurations, and the setters pass values to whichever facades exist.
 * Values set before a facade starts are not kept for it here. Privacy settings are stored as
 * custom properties, and OnDestroyed ends the facades.
 */
#include "publisher_sdk/tellur_sdk.h"

#include "engine/scene/scene.h"

namespace Brae::Revenue {
namespace {

namespace KivaAnalyticsFactory = Kiva::Plugins::KivaAnalytics::KivaAnalyticsFactory;
namespace KivaAppTrackingFactory = KivaAppTracking::KivaAppTrackingFactory;
namespace KivaCentralServicesFactory = KivaCentralServices::KivaCentralServicesFactory;

engine::Ref<TellurSDK> sInstance;

engine::Ref<TellurSDK> FindOrCreate() {
    if (const auto existing = engine::FindAllComponents<TellurSDK>(); !existing.empty()) return existing.front();
    const auto node = engine::Node::Create("TellurSDK");
    engine::KeepAcrossScenes(*node);
    return node->AddComponent<TellurSDK>();
}

template <class Facade>
void Release(std::shared_ptr<Facade>& facade) {
    // The member is null before Dispose runs, so code called from there no longer finds the
    // facade, and a second Release does nothing. The local pointer keeps it alive meanwhile.
    if (const auto ending = std::exchange(facade, nullptr)) ending->Dispose();
}

/// Null for a value that is no setting.
const char* PropertyName(PrivacySetting type) {
    // With no default case, a compiler can warn when a new setting is not handled here.
    switch (type) {
        case PrivacySetting::internalTargetedAds: return "internalTargetedAds";
        case PrivacySetting::usageSharing: return "usageSharing";
    }
    return nullptr;
}

}  // namespace

TellurSDK& TellurSDK::Instance() {
    if (!sInstance) sInstance = FindOrCreate();
    return *sInstance;
}

void TellurSDK::Initialize(const std::map<TellurSDKComponent, std::string>& jsonConfigs,
                           runtime::ValueMap& runtimeConfig) {
    // Without an entry, a running facade is left alone. Otherwise the old one ends before its
    // successor is created, and if create throws, the member stays null.
    const auto start = [&](TellurSDKComponent component, auto& facade, auto create) {
        const auto config = jsonConfigs.find(component);
        if (config == jsonConfigs.end()) return;
        Release(facade);
        facade = create(GetNode(), config->second, runtimeConfig);
    };
    start(TellurSDKComponent::KivaCentralServices, KivaCentralServices, KivaCentralServicesFactory::Create);
    // Starts before app tracking, which therefore sees the keys that the analytics adds to
    // runtimeConfig.
    start(TellurSDKComponent::KivaAnalytics, KivaAnalytics, KivaAnalyticsFactory::CreateKivaAnalytics);
    start(TellurSDKComponent::KivaAppTracking, KivaAppTracking, KivaAppTrackingFactory::CreateAppTracking);
}

void TellurSDK::SetUserID(const OptionalText& userID) {
    if (KivaCentralServices) KivaCentralServices->SetUserID(userID);
    if (KivaAnalytics) KivaAnalytics->SetUserIdentifier(userID);
}

void TellurSDK::SetCustomProperties(const OptionalMap& properties) {
    if (KivaAnalytics) KivaAnalytics->SetCustomProperties(properties);
    if (KivaAppTracking) KivaAppTracking->SetCustomProperties(properties);
}

// Only the analytics is asked. Without it there are no properties, even if app tracking was given
// some, and GetPrivacyStatus returns false.
OptionalMap TellurSDK::GetCustomProperties() const {
    return KivaAnalytics ? KivaAnalytics->GetCustomProperties() : std::nullopt;
}

void TellurSDK::SetPrivacyStatus(PrivacySetting type, bool state) {
    // For usageSharing and true, this sets the property "usageSharing" to true. An unknown setting
    // is ignored.
    if (const char* name = PropertyName(type)) SetCustomProperties(runtime::ValueMap{{name, state}});
}

bool TellurSDK::GetPrivacyStatus(PrivacySetting type) const {
    const char* name = PropertyName(type);
    if (!name) return false;
    const auto properties = GetCustomProperties();
    // The order matters: At is reached only when the map exists and holds the name.
    return properties && properties->Contains(name) && properties->At(name).As<bool>();
}

void TellurSDK::Dispose() {
    sInstance = nullptr;
    // The facades are released in OnDestroyed, not here. This object is gone afterwards.
    engine::DestroyNow(GetNode());
}

void TellurSDK::OnDestroyed() {
    Release(KivaAnalytics);
    Release(KivaAppTracking);
    // Central services start first and end last, after the two facades started behind them.
    Release(KivaCentralServices);
}

}  // namespace Brae::Revenue
