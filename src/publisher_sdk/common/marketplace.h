#pragma once

#include <string>

/// Configuration texts name the application's store by a marker. If a purchasing module is loaded that knows the store,
/// these put its name in; otherwise, and whatever goes wrong, the text stays as it is.
namespace Brae {

/// Replaces each "Mercat" that stands in double quotes.
[[nodiscard]] std::string ReplaceMarketplace(const std::string& config);

/// The same, after replacing each "_Mercat_" with the name in upper case between underscores.
[[nodiscard]] std::string ReplaceApplicationNameAndMarketplace(const std::string& config);

}  // namespace Brae
