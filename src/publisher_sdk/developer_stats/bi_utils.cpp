#include "publisher_sdk/developer_stats/bi_utils.h"

#include <cstdio>

#include "engine/device/application.h"
#include "runtime/log.h"

namespace QuillStats {

void BIUtils::WriteLine(std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); }

void BIUtils::WriteDebugLine(std::string_view info) {
    try {
        const auto line = std::string("[QuillStats] DLog:").append(info);
        engine::Application().isEditor ? runtime::LogInfo(line) : WriteLine(line);
    } catch (const std::exception& error) {
        std::printf("[QuillStats] Log Error:%s\n", error.what());
    }
}

}  // namespace QuillStats
