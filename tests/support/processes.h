#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

/// Other programs that tests and figures start beside them: servers on loopback, mostly.
namespace support {

/// A loopback port that nothing listened on a moment ago.
[[nodiscard]] int FreeLoopbackPort();

/// Whether something accepts connections on the loopback port.
[[nodiscard]] bool AcceptsOnLoopback(int port);

/// Starts the program `command[0]` with the rest as its arguments; throws IoError if it cannot.
[[nodiscard]] pid_t Spawn(std::vector<std::string> command);

}  // namespace support
