#pragma once

#include <cstdint>

namespace ostra::authentication {

/// The codes of the authentication domain; its text comes from the native side.
class AuthenticationError {
public:
    enum class Code : std::uint32_t {
        UNKNOWN = 0,
        IDENTITY_DEVICE_TOKEN_FAILURE = 10000,
        IDENTITY_LOGIN_CANCELED = 10001,
        IDENTITY_BROWSER_ERROR = 10002,
        IDENTITY_BROWSER_LOGIN_FAILURE = 10003,
        IDENTITY_USER_REVOKED_AUTH = 10004,
        IDENTITY_USER_INVALID_STATUS = 10005,
        IDENTITY_BROWSER_LOGIN_REQUIRED = 10006,
        IDENTITY_INVALID_JWT_TOKEN = 10007,
        IDENTITY_JWT_TOKEN_EXPIRED = 10008,
        IDENTITY_PERSISTENCE_TOKEN_EXPIRED = 10009,
        THIRD_PARTY_REGISTRY_PARAMETER_NOT_FOUND = 10010,
        THIRD_PARTY_REGISTRY_MISSING_TOKEN = 10011,
        NETWORK_UNAVAILABLE = 10012,
        IDENTITY_USER_NOT_LINKED = 10013,
        PELLAR_INVALID_MULTI_HUB_LOGIN = 11001,
        PELLAR_INVALID_AUTH_CODE = 11002,
        PELLAR_PERSONA_ID_FAILURE = 11003,
    };
};

/// Nothing creates or tests it.
class ServerError {};

/// The codes of the age-compliance domain.
class AgeComplianceError {
public:
    enum class Code : std::uint32_t { MISSING_USER_AGE_INFO = 40000, UNINITIALIZED_PERSISTENCE_SERVICE = 40001 };
};

}  // namespace ostra::authentication
