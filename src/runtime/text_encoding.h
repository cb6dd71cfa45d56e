#pragma once

#include <string>
#include <string_view>

#include "runtime/bytes.h"

namespace runtime {

/// Text in a named encoding ("UTF-8", "UTF-16LE", "GB18030", "ISO-8859-1" and the others the C library knows), as
/// UTF-8 without a mark. A byte-order mark decides over the name, and an empty name means UTF-8. A sequence that the
/// encoding cannot hold becomes U+FFFD. Throws ArgumentError for an encoding the C library does not know. Any thread.
[[nodiscard]] std::string DecodeText(ByteView bytes, std::string_view encoding);

}  // namespace runtime
