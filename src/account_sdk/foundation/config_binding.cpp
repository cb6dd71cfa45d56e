#include "account_sdk/foundation/config_binding.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace {

namespace calls = Ostra::Foundation::Utilities::calls;
namespace native = ostra::native;
using Text = std::optional<std::string>;

}  // namespace

Text ostra::foundation::ConfigBinding::getPackageName() {
    return calls::Get<Text>(native::ostra_foundation_getPackageNameBinding);
}

Text ostra::authentication::ConfigBinding::getPackageName() {
    return calls::Get<Text>(native::ostra_authentication_getPackageNameBinding);
}

Text ostra::authentication::apple::ConfigBinding::getPackageName() {
    return calls::Get<Text>(native::ostra_authentication_apple_getPackageNameBinding);
}

Text ostra::authentication::facebook::ConfigBinding::getPackageName() {
    return calls::Get<Text>(native::ostra_authentication_facebook_getPackageNameBinding);
}

Text ostra::browserprovider::ConfigBinding::getPackageName() {
    return calls::Get<Text>(native::ostra_browserprovider_getPackageNameBinding);
}

Text ostra::notifications::ConfigBinding::getPackageName() {
    return calls::Get<Text>(native::ostra_notifications_getPackageNameBinding);
}
