#include "engine/native/plugin_peer.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/native/entry_point.h"
#include "runtime/immortal.h"

namespace engine {
namespace {

struct InstalledClasses {
    std::mutex mutex;
    PluginClassTable table;
    bool hasShippedClasses = false;
};

constinit const EntryPoint<void(PluginClassTable*)> DescribePluginClasses("plugins", "DescribePluginClasses");

void AddShippedClasses(InstalledClasses& installed, std::string_view wanted) {
    PluginClassTable shipped;
    try {
        DescribePluginClasses(&shipped);
    } catch (const LibraryNotFoundError& error) {
        throw PluginError(fmt::format("There is no plug-in class '{}'. {}", wanted, error.what()));
    }
    installed.table.merge(shipped);
    installed.hasShippedClasses = true;
}

}  // namespace

runtime::Value PluginPeer::Invoke(std::string_view method, const runtime::ValueList&) {
    throw PluginError(fmt::format("The plug-in has no method '{}'.", method));
}

runtime::Value PluginPeer::Field(std::string_view name) const {
    throw PluginError(fmt::format("The plug-in has no field '{}'.", name));
}

void InstallPluginClass(std::string name, PluginClassDefinition definition) {
    auto& installed = runtime::Immortal<InstalledClasses>();
    const std::scoped_lock lock(installed.mutex);
    installed.table.insert_or_assign(std::move(name), std::move(definition));
}

PluginClassDefinition FindPluginClass(std::string_view name) {
    auto& installed = runtime::Immortal<InstalledClasses>();
    const std::scoped_lock lock(installed.mutex);
    if (!installed.hasShippedClasses && !installed.table.contains(name)) AddShippedClasses(installed, name);

    const auto found = installed.table.find(name);
    if (found == installed.table.end()) throw PluginError(fmt::format("There is no plug-in class '{}'.", name));
    return found->second;
}

}  // namespace engine
