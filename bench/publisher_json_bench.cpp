#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
// RapidJSON 1.1's document assigns to a const member, which clang refuses since version 19; the program is built with
// g++, and clang's checks of this file skip that baseline.
#ifndef __clang__
#include <rapidjson/document.h>
#endif

#include "publisher_sdk/json/json_result.h"
#include "runtime/errors.h"
#include "support/figure.h"

namespace {

constexpr std::size_t kMegabyte = 1'000'000;

/// A reply of the central services with a list of tag payloads, about 1 MB long.
std::string MixedReply() {
    std::string text = R"({"payloads":[{})";
    for (int i = 0; text.size() < kMegabyte; ++i) {
        text += fmt::format(R"(, {{"id":{0}, "tagName":"offer_{0}", "price":{1}.99, "active":true, "error":null,)"
                            R"( "payloadMetadata":"{{\"title\":\"Caf\u00e9 cup\"}}", "sizes":[64,128,256]}})",
                            i, i % 50);
    }
    return text + "]}";
}

/// An array of about 1 MB of the elements that `element` makes from a running index.
template <class Element>
std::string MegabyteArray(Element element) {
    std::string text = "[";
    for (int i = 0; text.size() < kMegabyte; ++i) text += fmt::format("{},", element(i));
    text.back() = ']';
    return text;
}

/// The seconds that one call of `work` takes, timed in a process of its own, so that neither parser meets a heap that
/// the other has already grown and freed.
double SecondsApart(const std::function<void()>& work) {
    return bench::Apart([&] { return bench::Race(work, [] {}).ours; });
}

/// Each parser's best time over several processes, which take turns: one process's time swings by as much as half
/// from the next, with where its memory and its processor fall, for both parsers alike.
bench::Measurement RaceApart(const std::function<void()>& ours, const std::function<void()>& baseline) {
    constexpr int kProcesses = 3;
    bench::Measurement best{SecondsApart(ours), SecondsApart(baseline)};
    for (int process = 1; process < kProcesses; ++process) {
        best.ours = std::min(best.ours, SecondsApart(ours));
        best.baseline = std::min(best.baseline, SecondsApart(baseline));
    }
    return best;
}

void ParseOurs(const std::string& text) { bench::DoNotOptimize(Brae::Json::AJson::ParseString(text)); }

#ifndef __clang__
void ParseWithRapidJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) throw runtime::FormatError("RapidJSON refused the text.");
    bench::DoNotOptimize(document);
}
#endif

bench::Measurement AgainstNlohmann(const std::string& text) {
    return RaceApart([&] { ParseOurs(text); }, [&] { bench::DoNotOptimize(nlohmann::json::parse(text)); });
}

const bench::Figure kMixed("publisher_sdk: JSON reader on a 1 MB reply / nlohmann-json", 1.0,
                           [] { return AgainstNlohmann(MixedReply()); });

const bench::Figure kIntegers("publisher_sdk: JSON reader on 1 MB of small integers / nlohmann-json", 1.0,
                              [] { return AgainstNlohmann(MegabyteArray([](int i) { return i % 1000; })); });

const bench::Figure kLiterals("publisher_sdk: JSON reader on 1 MB of true, false and null / nlohmann-json", 1.0, [] {
    return AgainstNlohmann(MegabyteArray([](int i) { return std::array{"true", "false", "null"}[i % 3]; }));
});

const bench::Figure kStrings("publisher_sdk: JSON reader on 1 MB of short strings / nlohmann-json", 1.0, [] {
    return AgainstNlohmann(MegabyteArray([](int i) { return fmt::format(R"("tag_{}")", i % 500); }));
});

#ifndef __clang__
const bench::Figure kAgainstRapid("publisher_sdk: JSON reader on a 1 MB reply / RapidJSON", 1.5, [] {
    const auto text = MixedReply();
    return RaceApart([&] { ParseOurs(text); }, [&] { ParseWithRapidJson(text); });
});
#endif

}  // namespace
