#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "account_sdk/bridge/record.h"

namespace ostra::foundation {

enum class GrpcCompressionAlgorithm : std::uint32_t { UNSPECIFIED = 0xFFFF'FFFF, NONE = 0, GZIP = 1 };

enum class GrpcCompressionLevel : std::uint32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

/// How a handler or a request compresses; new, it compresses nothing.
struct GrpcCompressionOption : Ostra::Foundation::Utilities::Record<GrpcCompressionOption> {
    GrpcCompressionAlgorithm algorithm = GrpcCompressionAlgorithm::NONE;
    GrpcCompressionLevel level = GrpcCompressionLevel::LOW;
    std::uint32_t maxIterationTime = 0;

    static constexpr auto Fields() {
        return std::tuple(&GrpcCompressionOption::algorithm, &GrpcCompressionOption::level,
                          &GrpcCompressionOption::maxIterationTime);
    }
    bool operator==(const GrpcCompressionOption&) const = default;
};

/// When and how often a handler reconnects by itself.
struct AutoReconnectConfig : Ostra::Foundation::Utilities::Record<AutoReconnectConfig> {
    std::uint32_t maxRetryAttempts = 0;
    std::uint32_t initialBackoff = 0;
    float multiplier = 0;
    float jitter = 0;
    std::uint32_t maxBackoff = 0;

    static constexpr auto Fields() {
        return std::tuple(&AutoReconnectConfig::maxRetryAttempts, &AutoReconnectConfig::initialBackoff,
                          &AutoReconnectConfig::multiplier, &AutoReconnectConfig::jitter,
                          &AutoReconnectConfig::maxBackoff);
    }
    bool operator==(const AutoReconnectConfig&) const = default;
};

/// Raw bytes that a handler's interceptor sees: a uint32 length, then a slot to a block of exactly those bytes.
struct RawBuffer : Ostra::Foundation::Utilities::ISerializable {
    std::vector<std::uint8_t> bytes;

    void Deserialize(void* block) override;
    /// Empty bytes give length 0 and no byte block.
    [[nodiscard]] void* Serialize() const override;
    static void Discard(void* block);

    bool operator==(const RawBuffer&) const = default;
};

}  // namespace ostra::foundation
