#include "publisher_sdk/developer_stats/http_response.h"

#include "engine/net/transfer.h"
#include "engine/net/url.h"
#include "publisher_sdk/developer_stats/bi_utils.h"
#include "publisher_sdk/developer_stats/record_json.h"
#include "runtime/format.h"

namespace QuillStats::HttpResponse {
namespace {

using BIUtils::DLog;

std::string BodyOf(runtime::ValueMap form) {
    if (form.empty()) return {};
    if (!Config::isMulLevelsJson) {
        for (auto& [name, value] : form) {
            value = TryRevertToOriginJson(value.ToString());
            DLog("TryRevertToOriginJson ");
        }
    }
    auto body = R"([{"body":)" + JoinForm(form) + "}]";
    if (Config::isDebug) DLog("Post Send ->", engine::PercentDecode(body));
    return body;
}

void LogFailure(const engine::TransferResult& result, const runtime::ValueMap& parameters) {
    if (result.end == engine::TransferEnd::Aborted) return;
    if (result.cutShort) return BIUtils::WriteLine(runtime::Format("IOException source: {0}", result.error));

    DLog("HttpResponse CreatePostHttpResponse error:", result.error);
    if (const auto* batch = parameters.Find("paramsList"))
        DLog("HttpResponse CreatePostHttpResponse parameters:", *batch);
}

runtime::ValueMap DecodeObject(const runtime::Value& text) {
    return RecordJson::Decode(text.ToString()).As<runtime::ValueMap>();
}

}  // namespace

std::string JoinForm(const runtime::ValueMap& form) {
    std::string text;
    std::string_view separator;
    for (const auto& [name, value] : form) {
        text.append(std::exchange(separator, "&")).append(name).append("=").append(value.ToString());
    }
    return text;
}

std::optional<Response> sendPost(const std::string& url, const runtime::ValueMap& parameters, std::int32_t timeout,
                                 const std::stop_token& stop) {
    if (url.empty()) throw runtime::ArgumentError("url");

    const std::chrono::milliseconds limit(timeout);
    const engine::TransferRequest request{.url = url,
                                          .body = BodyOf(parameters),
                                          .headers = {{"User-Agent", std::string(DefaultUserAgent)}},
                                          .followRedirects = false,
                                          .keepAlive = false,
                                          .http10 = engine::UrlScheme(url) == "https",
                                          .stallTimeout = limit,
                                          .totalTimeout = limit};
    const auto result = engine::Fetch(request, stop);
    if (result.end == engine::TransferEnd::Finished) return Response{result.Text(), result.head.value().status};

    LogFailure(result, parameters);
    return std::nullopt;
}

std::string TryRevertToOriginJson(const std::string& batch) {
    try {
        runtime::ValueList records;
        for (const auto& text : RecordJson::Decode(batch).As<runtime::ValueList>()) {
            auto record = DecodeObject(text);
            record.Set("ext", DecodeObject(record.At("ext")));
            records.emplace_back(std::move(record));
        }
        return RecordJson::Encode(std::move(records)).value_or(batch);
    } catch (const runtime::Error& error) {
        DLog(runtime::Describe(error));
        return batch;
    }
}

}  // namespace QuillStats::HttpResponse
