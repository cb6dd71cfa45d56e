#pragma once

#include <optional>
#include <string>

#include "engine/native/plugin_peer.h"

/// Offline stand-ins for the Android plug-in classes. The bridge finds them by itself.
namespace standins {

/// The developer's helper class, which answers from the engine's device facts.
void DescribeDeviceTool(engine::PluginClassTable& classes);

/// The publisher's analytics. It records its calls as "analytics.<method>" and keeps the privacy properties.
void DescribeAnalytics(engine::PluginClassTable& classes);

/// The publisher's attribution. It records its calls as "tracking.<method>".
void DescribeAppTracking(engine::PluginClassTable& classes);

/// Has the attribution plug-in report that the application was opened by a link. Returns false if it is not running.
bool OpenDeepLink(const std::string& link, const std::optional<std::string>& passThrough, bool isDeferred);

}  // namespace standins
