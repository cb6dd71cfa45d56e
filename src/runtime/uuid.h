#pragma once

#include <string>

namespace runtime {

/// A random identifier: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12. Any thread may call.
[[nodiscard]] std::string NewUuid();

}  // namespace runtime
