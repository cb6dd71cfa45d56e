#pragma once

#include <string>

namespace engine {

/// The last part of the device's locale, such as "US".
[[nodiscard]] std::string Region();

/// The sign of that region's currency; the generic one, "¤", for a region that the engine does not know.
[[nodiscard]] std::string CurrencySymbol();

}  // namespace engine
