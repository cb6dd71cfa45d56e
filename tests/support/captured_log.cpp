#include "support/captured_log.h"

namespace support {
using runtime::LogLevel;

CapturedLog::CapturedLog()
    : mPrevious(runtime::SetLogSink([this](LogLevel level, std::string_view message) {
          const std::scoped_lock lock(mMutex);
          mEntries.emplace_back(level, message);
      })) {}

CapturedLog::~CapturedLog() { runtime::SetLogSink(std::move(mPrevious)); }

std::vector<std::string> CapturedLog::All() const { return Between(LogLevel::Info, LogLevel::Exception); }
std::vector<std::string> CapturedLog::At(LogLevel level) const { return Between(level, level); }
std::vector<std::string> CapturedLog::Errors() const { return Between(LogLevel::Error, LogLevel::Exception); }

void CapturedLog::Clear() {
    const std::scoped_lock lock(mMutex);
    mEntries.clear();
}

std::vector<std::string> CapturedLog::Between(LogLevel least, LogLevel most) const {
    const std::scoped_lock lock(mMutex);
    std::vector<std::string> messages;
    for (const auto& [level, message] : mEntries) {
        if (level >= least && level <= most) messages.push_back(message);
    }
    return messages;
}

}  // namespace support
