#include "engine/device/device.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

#include "runtime/digest.h"
#include "runtime/immortal.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace engine {
namespace {

/// What follows the label, and its colon, on the first line of the file that starts with it; empty if none does.
std::string ReadFact(const char* path, std::string_view label = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(label)) return std::string(runtime::Trim(line.substr(label.size()), " \t:"));
    }
    return {};
}

int ReadMegahertz() {
    const auto kilohertz = runtime::TryParse<int>(ReadFact("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    if (kilohertz) return *kilohertz / 1000;
    return runtime::TruncateTo(runtime::TryParse<float>(ReadFact("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

std::string ReadLocale() {
    const char* setting = std::getenv("LANG");
    const auto locale = runtime::Split(setting ? setting : "", '.').front();
    return runtime::Contains(locale, "_") ? runtime::Replace(locale, "_", "-") : "en-US";
}

}  // namespace

DeviceFacts::DeviceFacts()
    : model(ReadFact("/sys/devices/virtual/dmi/id/product_name")),
      processorType(ReadFact("/proc/cpuinfo", "model name")),
      processorCount(static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U))),
      processorMegahertz(ReadMegahertz()),
      memoryMegabytes(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)),
      locale(ReadLocale()) {
    utsname system{};
    uname(&system);
    name = system.nodename;
    operatingSystem = std::string(system.sysname) + " " + system.release;
    if (model.empty()) model = system.machine;
    if (processorType.empty()) processorType = system.machine;
    uniqueIdentifier = runtime::ToHex(runtime::Md5::Of(runtime::AsBytes("zorn" + ReadFact("/etc/machine-id") + name)));
}

DeviceFacts& Device() { return runtime::Immortal<DeviceFacts>(); }

}  // namespace engine
