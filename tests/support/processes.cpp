/*
 * Probes loopback TCP ports with sockets that live only for the length of one call, and starts
 * child programs with this process's environment.
 */
#include "support/processes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/errors.h"

extern char** environ;

namespace support {

int FreeLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) throw runtime::IoError("Cannot open a socket.");
    // Port 0 has the kernel choose an unused port, which getsockname then reads back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // Closed before the result is looked at, so that failure releases it too. From here on nothing
    // reserves the port.
    close(probe);
    if (!bound) throw runtime::IoError("Cannot find a free loopback port.");
    return ntohs(address.sin_port);
}

bool AcceptsOnLoopback(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

pid_t Spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of `command`, which therefore must not change until
    // posix_spawn has returned.
    for (auto& part : command) arguments.push_back(part.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does no PATH search, so `command[0]` has to be a path. It returns an error
    // number, not -1.
    if (posix_spawn(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw runtime::IoError("Cannot start " + command.front() + ".");
    }
    // The child runs on; the caller has to wait for it, or it stays a zombie once it ends.
    return pid;
}

}  // namespace support
