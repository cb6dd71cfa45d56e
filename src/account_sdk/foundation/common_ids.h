#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/record.h"

/// The platform's common identifier and paging records, as bridge records for the scripts.
namespace ostra::common::v1 {

using Ostra::Foundation::Utilities::Box;
using Ostra::Foundation::Utilities::ISerializable;
using Ostra::Foundation::Utilities::Record;
using Text = std::optional<std::string>;

enum class PlayerIdType : std::int32_t {
    PLAYER_ID_TYPE_UNSPECIFIED = 0,
    PLAYER_ID_TYPE_USER = 1,
    PLAYER_ID_TYPE_PERSONA = 2,
    PLAYER_ID_TYPE_CUSTOM = 3,
};

enum class DevicePlatform : std::int32_t {
    DEVICE_PLATFORM_UNSPECIFIED = 0,
    DEVICE_PLATFORM_PC = 1,
    DEVICE_PLATFORM_MAC = 2,
    DEVICE_PLATFORM_XBOX_360 = 3,
    DEVICE_PLATFORM_XBOX_ONE = 4,
    DEVICE_PLATFORM_XBSX = 5,
    DEVICE_PLATFORM_PS3 = 6,
    DEVICE_PLATFORM_PS4 = 7,
    DEVICE_PLATFORM_PS5 = 8,
    DEVICE_PLATFORM_SWITCH = 9,
    DEVICE_PLATFORM_IOS = 10,
    DEVICE_PLATFORM_ANDROID = 11,
    DEVICE_PLATFORM_STADIA = 12,
    DEVICE_PLATFORM_WEB = 13,
};

enum class ServicePlatform : std::int32_t {
    SERVICE_PLATFORM_UNSPECIFIED = 0,
    SERVICE_PLATFORM_PELLAR = 1,
    SERVICE_PLATFORM_XBOX = 2,
    SERVICE_PLATFORM_PSN = 3,
    SERVICE_PLATFORM_SWITCH = 4,
    SERVICE_PLATFORM_STEAM = 5,
    SERVICE_PLATFORM_EPIC = 6,
    SERVICE_PLATFORM_STADIA = 7,
    SERVICE_PLATFORM_DISCORD = 8,
    SERVICE_PLATFORM_AMAZON = 9,
    SERVICE_PLATFORM_FACEBOOK = 10,
    SERVICE_PLATFORM_APPLE = 11,
    SERVICE_PLATFORM_ANDROID = 12,
};

/// A failure as the platform's services describe it: laid out as the SDK's error, with a signed code.
struct ErrorDetail : Record<ErrorDetail> {
    Text domain;
    std::int32_t code = 0;
    Text reason;
    Box<ErrorDetail> cause;

    static constexpr auto Fields() {
        return std::tuple(&ErrorDetail::domain, &ErrorDetail::code, &ErrorDetail::reason, &ErrorDetail::cause);
    }
    bool operator==(const ErrorDetail&) const = default;
};

/// Where a page starts: at an offset, or at a descriptor that the server gave. Its block is the int32 case and then
/// the selected member alone.
struct PageToken : ISerializable {
    enum class StartPointCase : std::int32_t { kNotSet = 0, kPageOffset = 1, kPageDescriptor = 2 };

    StartPointCase startPointCase = StartPointCase::kNotSet;
    std::int32_t pageOffset = 0;
    Text pageDescriptor;

    [[nodiscard]] std::int32_t getPageOffset() const { return pageOffset; }
    /// Clears the other member first.
    void setPageOffset(std::int32_t value);
    [[nodiscard]] bool hasPageOffset() const { return startPointCase == StartPointCase::kPageOffset; }
    [[nodiscard]] const Text& getPageDescriptor() const { return pageDescriptor; }
    void setPageDescriptor(Text value);
    [[nodiscard]] bool hasPageDescriptor() const { return startPointCase == StartPointCase::kPageDescriptor; }
    void clearStartPointFields();

    void Deserialize(void* block) override;
    [[nodiscard]] void* Serialize() const override;
    static void Discard(void* block);

    bool operator==(const PageToken&) const = default;
};

struct PageInfo : Record<PageInfo> {
    std::int32_t pageSize = 0;
    std::optional<PageToken> pageToken;

    static constexpr auto Fields() { return std::tuple(&PageInfo::pageSize, &PageInfo::pageToken); }
    bool operator==(const PageInfo&) const = default;
};

struct PlayerId : Record<PlayerId> {
    PlayerIdType type = PlayerIdType::PLAYER_ID_TYPE_UNSPECIFIED;
    Text id;

    static constexpr auto Fields() { return std::tuple(&PlayerId::type, &PlayerId::id); }
    bool operator==(const PlayerId&) const = default;
};

struct TimeZoneOffset : Record<TimeZoneOffset> {
    std::int32_t hours = 0;
    std::uint32_t minutes = 0;

    static constexpr auto Fields() { return std::tuple(&TimeZoneOffset::hours, &TimeZoneOffset::minutes); }
    bool operator==(const TimeZoneOffset&) const = default;
};

/// A record whose one field is the text `id`.
template <class Self>
struct Identifier : Record<Self> {
    Text id;

    static constexpr auto Fields() { return std::tuple(&Self::id); }
    bool operator==(const Identifier&) const = default;
};

struct DevicePlatformId : Identifier<DevicePlatformId> {};
struct DeviceTypeId : Identifier<DeviceTypeId> {};
struct PlatformId : Identifier<PlatformId> {};
struct PlayerNetworkId : Identifier<PlayerNetworkId> {};
struct ProductId : Identifier<ProductId> {};

}  // namespace ostra::common::v1

namespace ostra::common::v2 {

struct PersonaId : v1::Identifier<PersonaId> {};
struct PlayerId : v1::Identifier<PlayerId> {};

}  // namespace ostra::common::v2
