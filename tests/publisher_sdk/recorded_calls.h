#pragma once

#include <string>
#include <vector>

#include "publisher_sdk/json/json_util.h"
#include "standins/call_log/call_log.h"

/// The stand-ins' calls since the last take whose names start with `prefix`, as name["arguments",1]. Those made in a
/// local frame end in " framed".
inline std::vector<std::string> TakeCalls(std::string_view prefix = "") {
    std::vector<std::string> lines;
    for (const auto& [name, arguments, inFrame] : standins::TakeCalls()) {
        if (!name.starts_with(prefix)) continue;
        lines.push_back(name + Brae::Json::JsonUtil::ToJson(arguments) + (inFrame ? " framed" : ""));
    }
    return lines;
}
