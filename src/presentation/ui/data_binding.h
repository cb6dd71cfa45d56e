#pragma once

#include <functional>
#include <string>

#include "runtime/types.h"

namespace Game {

/// A property of an object, found by name in the type registry, read and written through it.
class DataBindingProperty {
public:
    using Converter = runtime::Value (*)(const runtime::Value&);

    DataBindingProperty(runtime::Value rOwner, std::string rName);
    DataBindingProperty(runtime::Value rOwner, std::string rOwnerKey, std::string rName);

    /// Null when the property was not found; passed through `ConvertMethod` when one is set.
    [[nodiscard]] runtime::Value GetValue() const;

    /// Does nothing when the property was not found.
    void SetValue(const runtime::Value& rValue) const;

    std::string PropertyOwnerKey;
    runtime::Value PropertyOwner;
    std::string PropertyName;
    const runtime::Member* Property = nullptr;
    Converter ConvertMethod = nullptr;
};

/// Calls its action when told that the watched property changed.
class DataBindingPropertyWatcher {
public:
    DataBindingPropertyWatcher(runtime::Value rOwner, std::string rName, std::function<void()> rAction)
        : mPropertyOwner(std::move(rOwner)), mPropertyName(std::move(rName)), mAction(std::move(rAction)) {}

    void PropertyChanged(const std::string& rPropName) const;

    runtime::Value mPropertyOwner;
    std::string mPropertyName;
    std::function<void()> mAction;
};

/// Marks a view model's initialiser.
struct ViewModelInitializeAttribute : runtime::Attribute {};

}  // namespace Game
