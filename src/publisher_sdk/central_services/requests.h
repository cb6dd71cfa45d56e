#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "publisher_sdk/common/arguments.h"

/// What the central services answer requests with.
namespace Brae::KivaCentralServices {

struct PayloadResult {
    OptionalText TagName;
    OptionalText PayloadName;
    OptionalText PayloadMetadata;
    OptionalText PayloadPath;
};

struct CustomAction {
    std::string Action;
    std::optional<TextMap> Data;
};

enum class AccountAction : std::int32_t { QUERY, DELETE, CANCEL_DELETE };

struct AccountStatus {
    /// A reply may also carry a number that is none of these.
    enum class ErrorCode : std::int32_t {
        Success = 0,
        ErrorNotConnectedToInternet = 1000,
        ErrorInternal = 1001,
        ErrorBadRequest = 4000,
        ErrorRequestTimedOut = 4003,
        ErrorAlreadyInPending = 4009,
        ErrorCancelDeletion = 4012,
        ErrorInvalidJsonResponse = 5000,
    };

    OptionalText Status;
    ErrorCode Code = ErrorCode::Success;
    OptionalText Error;
    std::optional<TextMap> Extra;
};

using TagCallback = std::function<void(const OptionalText& newTag, const OptionalText& tagMetadata)>;
using PayloadCallback = std::function<void(const PayloadResult&)>;
using EVSCallback = std::function<void(const OptionalText& state, const OptionalText& errorMessage)>;
using CustomActionHandler = std::function<void(const CustomAction&)>;
using AccountCallback = std::function<void(const AccountStatus&)>;

}  // namespace Brae::KivaCentralServices
