#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/record.h"

namespace ostra::foundation {

using Ostra::Foundation::Utilities::Box;
using Ostra::Foundation::Utilities::Record;

/// A failure as the SDK reports it: the domain that produced it, a code in that domain, a reason and the failure that
/// caused it. Callbacks get an absent error for success; no operation of the SDK throws one.
struct Error : Record<Error> {
    std::optional<std::string> domain;
    /// Read in the domain that `domain` names: the class whose getDomain() gives that text, through its Code.
    std::uint32_t code = 0;
    std::optional<std::string> reason;
    Box<Error> cause;

    static constexpr auto Fields() { return std::tuple(&Error::domain, &Error::code, &Error::reason, &Error::cause); }
    bool operator==(const Error&) const = default;
};

/// The foundation library's own failures.
struct FoundationError {
    /// The domain's text, as the native side names it; absent if it gives none.
    static std::optional<std::string> getDomain();

    enum class Code : std::uint32_t {
        UNKNOWN = 0,
        SYSTEM_UNEXPECTED = 100,
        NOT_READY = 101,
        UNSUPPORTED = 102,
        NOT_AVAILABLE = 103,
        NOT_IMPLEMENTED = 104,
        INVALID_ARGUMENT = 105,
        MISSING_CALLBACK = 106,
        NOT_AUTHENTICATED = 107,
        NOT_INITIALIZED = 108,
        SERVER_ERROR = 109,
        UNEXPECTED_RESPONSE = 110,
        TIMEOUT = 111,
        CANCELED = 112,
        INVALID_STATUS = 113,
        MISSING_APP_LIFECYCLE_INTEGRATION = 201,
        PROTOHTTP_INIT_FAIL = 1001,
        PROTOHTTP2_INIT_FAIL = 1002,
        PROTOHTTP_OTHER_ERROR = 1003,
        PROTOHTTP2_OTHER_ERROR = 1004,
        PROTOHTTP_ALREADY_CONNECTED = 1005,
        PROTOHTTP_CONTENT_UNEXPECTED = 1006,
        GRPC_STREAM_NOT_FOUND = 1100,
        GRPC_STREAM_ALREADY_INIT = 1101,
        GRPC_REQUEST_FAILED = 1102,
        GRPC_TOO_MANY_STREAM = 1103,
        GRPC_INVALID_STREAM_ID = 1104,
        GRPC_NOT_ENOUGH_BUFFER = 1105,
        GRPC_DUPLICATE_STREAM_ID = 1106,
        GRPC_STREAM_ALREADY_FINISHED = 1107,
        GRPC_STREAM_INCOMPLETE_DATA = 1108,
        HTTP_CONTENT_UNEXPECTED = 1200,
        HTTP_ALREADY_CONNECTED = 1201,
        HTTP_NOT_ENOUGH_BUFFER = 1205,
        HTTP_ALREADY_FINISHED = 1207,
        PAYLOAD_COMPRESSION_ERROR = 1300,
        PAYLOAD_DECOMPRESSION_ERROR = 1301,
        MISSING_PAYLOAD_ERROR = 1302,
        PAYLOAD_OVERSIZE = 1303,
        INVALID_RPC_JOB_SEQUENCE = 2001,
        RPC_JOB_OPEN_STREAM_TIMEOUT = 2002,
        PERSISTENCE_INCOMPATIBLE_VERSION = 3001,
        PERSISTENCE_DATA_READ = 3002,
        PERSISTENCE_DATA_WRITE = 3003,
        PERSISTENCE_OVERSIZE = 3004,
        PERSISTENCE_STORAGE_ACCESS = 3005,
        PERSISTENCE_ENCRYPTION = 3006,
        PERSISTENCE_STREAM_KEY_NOT_FOUND = 3007,
        PERSISTENCE_STREAM_IN_USE = 3008,
        PERSISTENCE_ENCRYPTION_MISMATCH = 3009,
        IDENTITY_DEVICE_TOKEN_FAILURE = 4000,
        IDENTITY_LOGIN_CANCELED = 4001,
        IDENTITY_BROWSER_ERROR = 4002,
        IDENTITY_BROWSER_LOGIN_FAILURE = 4003,
        IDENTITY_INVALID_TOKEN_FAILURE = 4004,
        IDENTITY_INDEX_USED = 4005,
        FIRST_PARTY_FAILURE = 5000,
        PLATFORMUSERUPDATE_INDEX_USED = 6000,
        PLATFORMUSERUPDATE_INDEX_EMPTY = 6001,
        PLATFORMUSERUPDATE_UNKNOWN_ACTION = 6002,
        PLATFORMUSERUPDATE_MISSING_FIRST_PARTY_USER = 6003,
        PLATFORMUSERUPDATE_UNSUPPORT_PLATFORM = 6004,
        PLATFORMUSERUPDATE_MURKSDK_TIMEOUT = 6005,
        PLATFORMUSERUPDATE_MURKSDK_ONLINE_FAILURE = 6006,
    };
};

/// HTTP statuses; each class name shares its value with the first status of the class.
struct HttpError {
    static std::optional<std::string> getDomain();

    enum class Code : std::uint32_t {
        PENDING = 0xFFFF'FFFF,
        INFORMATIONAL = 100,
        CONTINUE = 100,
        SWITCHPROTO = 101,
        PROCESSING = 102,
        EARLYHINTS = 103,
        SUCCESSFUL = 200,
        OK = 200,
        CREATED = 201,
        ACCEPTED = 202,
        NONAUTH = 203,
        NOCONTENT = 204,
        RESETCONTENT = 205,
        PARTIALCONTENT = 206,
        MULTISTATUS = 207,
        ALREADYREPORTED = 208,
        IMUSED = 226,
        REDIRECTION = 300,
        MULTIPLECHOICES = 300,
        MOVEDPERMANENTLY = 301,
        FOUND = 302,
        SEEOTHER = 303,
        NOTMODIFIED = 304,
        USEPROXY = 305,
        RESERVED = 306,
        TEMPREDIRECT = 307,
        PERMANENTREDIRECT = 308,
        CLIENTERROR = 400,
        BADREQUEST = 400,
        UNAUTHORIZED = 401,
        PAYMENTREQUIRED = 402,
        FORBIDDEN = 403,
        NOTFOUND = 404,
        METHODNOTALLOWED = 405,
        NOTACCEPTABLE = 406,
        PROXYAUTHREQ = 407,
        REQUESTTIMEOUT = 408,
        CONFLICT = 409,
        GONE = 410,
        LENGTHREQUIRED = 411,
        PRECONFAILED = 412,
        REQENTITYTOOLARGE = 413,
        REQURITOOLONG = 414,
        UNSUPPORTEDMEDIA = 415,
        REQUESTRANGE = 416,
        EXPECTATIONFAILED = 417,
        IMATEAPOT = 418,
        MISDIRECTEDREQUEST = 421,
        UNPROCESSABLEENTITY = 422,
        LOCKED = 423,
        FAILEDDEPENDENCY = 424,
        TOOEARLY = 425,
        UPGRADEREQUIRED = 426,
        PRECONDITIONREQ = 428,
        TOOMANYREQUESTS = 429,
        HEADERTOOLARGE = 431,
        UNAVAILABLEFORLEGAL = 451,
        SERVERERROR = 500,
        INTERNALSERVERERROR = 500,
        NOTIMPLEMENTED = 501,
        BADGATEWAY = 502,
        SERVICEUNAVAILABLE = 503,
        GATEWAYTIMEOUT = 504,
        HTTPVERSUNSUPPORTED = 505,
        VARIANTNEGOTIATES = 506,
        INSUFFICIENTSTORAGE = 507,
        LOOPDETECTED = 508,
        NOTEXTENDED = 510,
        AUTHREQUIRED = 511,
    };
};

/// Negative codes are stored as their 32-bit two's complement.
struct SslError {
    static std::optional<std::string> getDomain();

    enum class Code : std::uint32_t {
        ERROR_NONE = 0,
        ERROR_DNS = static_cast<std::uint32_t>(-1),
        ERROR_CONN = static_cast<std::uint32_t>(-10),
        ERROR_CONN_SSL2 = static_cast<std::uint32_t>(-11),
        ERROR_CONN_NOTSSL = static_cast<std::uint32_t>(-12),
        ERROR_CONN_MINVERS = static_cast<std::uint32_t>(-13),
        ERROR_CONN_MAXVERS = static_cast<std::uint32_t>(-14),
        ERROR_CONN_NOCIPHER = static_cast<std::uint32_t>(-15),
        ERROR_CERT_INVALID = static_cast<std::uint32_t>(-20),
        ERROR_CERT_HOST = static_cast<std::uint32_t>(-21),
        ERROR_CERT_NOTRUST = static_cast<std::uint32_t>(-22),
        ERROR_CERT_MISSING = static_cast<std::uint32_t>(-23),
        ERROR_CERT_BADDATE = static_cast<std::uint32_t>(-24),
        ERROR_CERT_REQUEST = static_cast<std::uint32_t>(-25),
        ERROR_SETUP = static_cast<std::uint32_t>(-30),
        ERROR_SECURE = static_cast<std::uint32_t>(-31),
        ERROR_UNKNOWN = static_cast<std::uint32_t>(-32),
    };
};

struct SocketError {
    static std::optional<std::string> getDomain();

    enum class Code : std::uint32_t {
        ERROR_NONE = 0,
        ERROR_CLOSED = static_cast<std::uint32_t>(-1),
        ERROR_NOTCONN = static_cast<std::uint32_t>(-2),
        ERROR_BLOCKED = static_cast<std::uint32_t>(-3),
        ERROR_ADDRESS = static_cast<std::uint32_t>(-4),
        ERROR_UNREACH = static_cast<std::uint32_t>(-5),
        ERROR_REFUSED = static_cast<std::uint32_t>(-6),
        ERROR_OTHER = static_cast<std::uint32_t>(-7),
        ERROR_NOMEM = static_cast<std::uint32_t>(-8),
        ERROR_NORSRC = static_cast<std::uint32_t>(-9),
        ERROR_UNSUPPORT = static_cast<std::uint32_t>(-10),
        ERROR_INVALID = static_cast<std::uint32_t>(-11),
        ERROR_ADDRINUSE = static_cast<std::uint32_t>(-12),
        ERROR_CONNRESET = static_cast<std::uint32_t>(-13),
        ERROR_BADPIPE = static_cast<std::uint32_t>(-14),
    };
};

/// The statuses of remote calls.
struct GrpcStatusError {
    static std::optional<std::string> getDomain();

    enum class Code : std::uint32_t {
        DO_NOT_USE = static_cast<std::uint32_t>(-1),
        OK = 0,
        CANCELED = 1,
        UNKNOWN = 2,
        INVALID_ARGUMENT = 3,
        DEADLINE_EXCEEDED = 4,
        NOT_FOUND = 5,
        ALREADY_EXISTS = 6,
        PERMISSION_DENIED = 7,
        RESOURCE_EXHAUSTED = 8,
        FAILED_PRECONDITION = 9,
        ABORTED = 10,
        OUT_OF_RANGE = 11,
        UNIMPLEMENTED = 12,
        INTERNAL = 13,
        UNAVAILABLE = 14,
        DATA_LOSS = 15,
        UNAUTHENTICATED = 16,
    };
};

}  // namespace ostra::foundation
