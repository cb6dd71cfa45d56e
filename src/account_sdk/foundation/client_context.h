#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/multi_value_dictionary.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/network_records.h"

namespace ostra::foundation {

/// The options of one request of a generated service client; the native side interprets them.
struct ClientContext : Ostra::Foundation::Utilities::Record<ClientContext> {
    struct FifoCacheOptions : Ostra::Foundation::Utilities::Record<FifoCacheOptions> {
        bool avoidCaching = false;
        bool isHighPriority = false;

        static constexpr auto Fields() {
            return std::tuple(&FifoCacheOptions::avoidCaching, &FifoCacheOptions::isHighPriority);
        }
        bool operator==(const FifoCacheOptions&) const = default;
    };

    /// Sent with the request; each key carries one or more values.
    std::optional<Ostra::Foundation::Utilities::MultiValueDictionary<std::string, std::string>> metaData;
    std::uint32_t userIndex = 0;
    bool requestRawData = false;
    std::uint32_t streamOpenTimeoutSeconds = 0;
    std::optional<FifoCacheOptions> fifoCacheOptions;
    std::optional<GrpcCompressionOption> gRpcCompressionOption;

    static constexpr auto Fields() {
        return std::tuple(&ClientContext::metaData, &ClientContext::userIndex, &ClientContext::requestRawData,
                          &ClientContext::streamOpenTimeoutSeconds, &ClientContext::fifoCacheOptions,
                          &ClientContext::gRpcCompressionOption);
    }
    bool operator==(const ClientContext&) const = default;
};

struct CacheConfig : Ostra::Foundation::Utilities::Record<CacheConfig> {
    std::uint32_t maxCacheItems = 0;
    float cacheLimitCallbackThreshold = 1.0F;

    static constexpr auto Fields() {
        return std::tuple(&CacheConfig::maxCacheItems, &CacheConfig::cacheLimitCallbackThreshold);
    }
    bool operator==(const CacheConfig&) const = default;
};

struct FifoCacheConfig : Ostra::Foundation::Utilities::Record<FifoCacheConfig> {
    std::uint32_t cacheSizeLimit = 0;

    static constexpr auto Fields() { return std::tuple(&FifoCacheConfig::cacheSizeLimit); }
    bool operator==(const FifoCacheConfig&) const = default;
};

}  // namespace ostra::foundation
