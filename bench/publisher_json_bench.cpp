#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "publisher_sdk/json/json_result.h"
#include "support/figure.h"

namespace {

std::string MegabyteReply() {
    std::string text = R"({"payloads":[{})";
    for (int i = 0; text.size() < 1'000'000; ++i) {
        text += fmt::format(R"(, {{"id":{0}, "tagName":"offer_{0}", "price":{1}.99, "active":true, "error":null,)"
                            R"( "payloadMetadata":"{{\"title\":\"Caf\u00e9 cup\"}}", "sizes":[64,128,256]}})",
                            i, i % 50);
    }
    return text + "]}";
}

const bench::Figure kParse("The publisher's JSON reader on 1 MB, against nlohmann-json", 1.0, [] {
    const auto text = MegabyteReply();
    return bench::Race([&] { bench::DoNotOptimize(Brae::Json::AJson::ParseString(text)); },
                       [&] { bench::DoNotOptimize(nlohmann::json::parse(text)); });
});

}  // namespace
