#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "runtime/value.h"

/// The uploader's request to the collector. It blocks, so it is for workers.
namespace QuillStats::HttpResponse {

constexpr std::string_view DefaultUserAgent = "Mozilla/5.0 (compatible; QuillStats)";

struct Response {
    /// The body.
    std::string result;
    std::int32_t statusCode = 0;
};

/// "a=1&b=2". The servers take names and values unescaped.
[[nodiscard]] std::string JoinForm(const runtime::ValueMap& form);

/// Posts the form inside the collector's envelope, following no redirect; `timeout` is in milliseconds. Gives the
/// response whatever its status, or none if no whole one came. Throws ArgumentError for an empty `url`.
[[nodiscard]] std::optional<Response> sendPost(const std::string& url, const runtime::ValueMap& parameters,
                                               std::int32_t timeout, const std::stop_token& stop = {});

/// A batch with its record texts, and the "ext" texts inside them, as objects. Any other text is returned as it is.
[[nodiscard]] std::string TryRevertToOriginJson(const std::string& batch);

}  // namespace QuillStats::HttpResponse
