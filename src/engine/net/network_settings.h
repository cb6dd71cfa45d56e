#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

/// What holds for every transfer that does not say otherwise. Set it before transfers run: workers read it unlocked.
struct NetworkSettings {
    /// For finding the host, connecting, and the TLS or FTP greeting.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(20);
    /// How long a connected peer may stay silent.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
    /// A PEM file with the authorities to trust; empty for those of the system.
    std::string trustedCertificates;
    /// The most that is kept in memory (a match stream, model files, configuration files), by one body and by all the
    /// transfers under way together: the transfer whose body passes it ends with an error, and one whose stated
    /// length is beyond it ends before its body.
    std::uint64_t bodyInMemoryLimit = std::uint64_t{256} << 20U;
};

[[nodiscard]] NetworkSettings& Network();

}  // namespace engine
