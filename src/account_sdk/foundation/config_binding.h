#pragma once

#include <optional>
#include <string>

/// The package name that each native module reports; absent if it reports none.
namespace ostra::foundation {
struct ConfigBinding {
    static std::optional<std::string> getPackageName();
};
}  // namespace ostra::foundation

namespace ostra::authentication {
struct ConfigBinding {
    static std::optional<std::string> getPackageName();
};
}  // namespace ostra::authentication

namespace ostra::authentication::apple {
struct ConfigBinding {
    static std::optional<std::string> getPackageName();
};
}  // namespace ostra::authentication::apple

namespace ostra::authentication::facebook {
struct ConfigBinding {
    static std::optional<std::string> getPackageName();
};
}  // namespace ostra::authentication::facebook

namespace ostra::browserprovider {
struct ConfigBinding {
    static std::optional<std::string> getPackageName();
};
}  // namespace ostra::browserprovider

namespace ostra::notifications {
struct ConfigBinding {
    static std::optional<std::string> getPackageName();
};
}  // namespace ostra::notifications
