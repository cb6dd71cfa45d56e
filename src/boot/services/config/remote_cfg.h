#pragma once

#include <optional>
#include <string>

#include "runtime/task.h"

namespace Game {

/// The endpoints of one environment.
struct RemoteCfgData {
    std::string Login;
    std::string AssetsCDN;
    std::string AssetsOSS;
};

/// The endpoint configuration that the build uses: the entry "LumoOnline" of "Config/RemoteCfg.json" in the package,
/// or the built-in endpoints. Set once at boot. Main thread only.
class RemoteCfg {
public:
    RemoteCfg() = delete;

    static constexpr const char* kFileName = "Config/RemoteCfg.json";
    static constexpr const char* kEnvironment = "LumoOnline";

    /// Never fails: a file that cannot be read, is malformed or lacks a usable entry gives the built-in endpoints and
    /// one error in the log.
    static runtime::Task<> Initialize();

    /// Null until Initialize has run.
    [[nodiscard]] static const RemoteCfgData* Current() { return _data ? &*_data : nullptr; }

    /// The endpoints that serve when the file does not.
    [[nodiscard]] static RemoteCfgData Fallback();

private:
    static inline std::optional<RemoteCfgData> _data;
};

}  // namespace Game
