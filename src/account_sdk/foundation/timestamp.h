#pragma once

#include <cstdint>
#include <tuple>

#include "account_sdk/bridge/record.h"

namespace ostra::foundation {

/// A moment as seconds and a nanosecond within them.
struct Timestamp : Ostra::Foundation::Utilities::Record<Timestamp> {
    std::int64_t seconds = 0;
    std::uint32_t nanosecond = 0;

    static constexpr auto Fields() { return std::tuple(&Timestamp::seconds, &Timestamp::nanosecond); }
    bool operator==(const Timestamp&) const = default;
};

}  // namespace ostra::foundation
