#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/value.h"

/// The far side of the bridge: what the author of a plug-in class writes. Callers use engine/native/plugin_bridge.h.
namespace engine {

/// The bridge found no such class, method or field.
class PluginError : public runtime::Error {
public:
    using Error::Error;
};

/// An object of a plug-in class, or the static side of one. It is called on its caller's thread, and what it throws
/// reaches the caller. In arguments and results, another plug-in object is a `std::shared_ptr<PluginPeer>`.
class PluginPeer : public runtime::Castable {
public:
    /// These two throw PluginError; an override ends in them for a name that it does not know.
    virtual runtime::Value Invoke(std::string_view method, const runtime::ValueList& arguments);
    [[nodiscard]] virtual runtime::Value Field(std::string_view name) const;
};

/// Either part may be left out.
struct PluginClassDefinition {
    std::function<std::shared_ptr<PluginPeer>(const runtime::ValueList& arguments)> construct;
    std::shared_ptr<PluginPeer> statics;
};

/// By full dotted class name.
using PluginClassTable = std::map<std::string, PluginClassDefinition, std::less<>>;

/// Adds a class, in place of any other of that name.
///
/// The classes that ship with the application need no such call. They lie in the native library "plugins", which the
/// bridge loads when it first misses a class, and whose C function `void DescribePluginClasses(PluginClassTable*)`
/// lists them.
void InstallPluginClass(std::string name, PluginClassDefinition definition);

/// Throws PluginError if there is no such class.
[[nodiscard]] PluginClassDefinition FindPluginClass(std::string_view name);

}  // namespace engine
