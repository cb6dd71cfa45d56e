#pragma once

#include <optional>
#include <utility>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/foundation/error.h"

namespace support {

using Outcome = std::optional<ostra::foundation::Error>;

/// What a callback of (value, error) was given, and how often.
template <class Value>
struct Reply {
    int calls = 0;
    Value value{};
    Outcome error;

    Ostra::Foundation::Utilities::Callback<Value, Outcome> Take() {
        return {[this](Value v, Outcome e) {
            ++calls;
            value = std::move(v);
            error = std::move(e);
        }};
    }
};

/// What a callback of an error alone was given, and how often.
struct Done {
    int calls = 0;
    Outcome error;

    Ostra::Foundation::Utilities::Callback<Outcome> Take() {
        return {[this](Outcome e) {
            ++calls;
            error = std::move(e);
        }};
    }
};

/// The code of an error, 0 for none.
[[nodiscard]] inline std::uint32_t CodeOf(const Outcome& error) { return error ? error->code : 0; }

}  // namespace support
