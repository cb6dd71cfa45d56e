#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/log.h"

namespace support {

/// Collects the log, from every thread, for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    [[nodiscard]] std::vector<std::string> All() const;
    [[nodiscard]] std::vector<std::string> At(runtime::LogLevel level) const;

    /// The errors and the exceptions.
    [[nodiscard]] std::vector<std::string> Errors() const;
    void Clear();

private:
    [[nodiscard]] std::vector<std::string> Between(runtime::LogLevel least, runtime::LogLevel most) const;

    mutable std::mutex mMutex;
    std::vector<std::pair<runtime::LogLevel, std::string>> mEntries;
    runtime::LogSink mPrevious;
};

}  // namespace support
