#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The text before "://" in lower case; empty for a plain path.
[[nodiscard]] std::string UrlScheme(std::string_view url);

/// Escapes every byte but letters, digits and "-._~".
[[nodiscard]] std::string PercentEncode(std::string_view text);

/// Undoes the escapes; a "%" that starts none stays.
[[nodiscard]] std::string PercentDecode(std::string_view text);

/// Escapes only what no URL may hold: blanks, control characters and bytes beyond ASCII.
[[nodiscard]] std::string EscapeUrl(std::string_view url);

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2" with names and values escaped: a query, or the body of a form.
[[nodiscard]] std::string EncodeForm(const FormFields& fields);

}  // namespace engine
