/*
 * Reaches an object's property by name and runs an action on a matching change notice. The
 * registry is searched once, in the constructor; later reads and writes use the member found
 * there.
 */
#include "presentation/ui/data_binding.h"

namespace Game {

DataBindingProperty::DataBindingProperty(runtime::Value rOwner, std::string rName)
    : DataBindingProperty(std::move(rOwner), {}, std::move(rName)) {}

DataBindingProperty::DataBindingProperty(runtime::Value rOwner, std::string rOwnerKey, std::string rName)
    : PropertyOwnerKey(std::move(rOwnerKey)), PropertyOwner(std::move(rOwner)), PropertyName(std::move(rName)) {
    // An unregistered type leaves Property null, which GetValue and SetValue check before use.
    if (const auto* type = runtime::TypeOf(PropertyOwner.TypeId())) Property = type->FindData(PropertyName);
}

runtime::Value DataBindingProperty::GetValue() const {
    if (!Property) return {};
    auto value = Property->Invoke(PropertyOwner);
    return ConvertMethod ? ConvertMethod(value) : value;
}

void DataBindingProperty::SetValue(const runtime::Value& rValue) const {
    if (Property) Property->Set(PropertyOwner, rValue);
}

void DataBindingPropertyWatcher::PropertyChanged(const std::string& rPropName) const {
    if (rPropName != mPropertyName) return;
    // The copy keeps the running action alive if it replaces mAction.
    const auto action = mAction;
    if (action) action();
}

}  // namespace Game
