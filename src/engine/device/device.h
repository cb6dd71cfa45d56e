#pragma once

#include <string>

namespace engine {

enum class Reachability { None, Carrier, LocalNetwork };

/// The hardware and its settings, read from the system on first use. The host or a test may change them before other
/// threads look.
struct DeviceFacts {
    DeviceFacts();

    std::string model;
    std::string name;
    std::string operatingSystem;

    /// The same at every start on this device, and not its own machine id.
    std::string uniqueIdentifier;

    std::string processorType;
    int processorCount = 1;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    bool supportsVibration = false;

    /// As in "en-US" or "zh-CN".
    std::string locale;
    Reachability reachability = Reachability::LocalNetwork;
};

[[nodiscard]] DeviceFacts& Device();

}  // namespace engine
