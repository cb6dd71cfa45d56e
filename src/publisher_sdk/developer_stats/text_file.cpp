#include "publisher_sdk/developer_stats/text_file.h"

#include <mutex>

#include "publisher_sdk/developer_stats/bi_manager_imp.h"
#include "publisher_sdk/developer_stats/bi_utils.h"
#include "publisher_sdk/developer_stats/net_manager.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace QuillStats {
namespace {

using runtime::File;

std::mutex LogWriteLock;
/// Lines since the log was last emptied.
std::int32_t WritedCount = 0;

void EmptyLog() {
    const File emptied(Config::FilePath.Get(), File::Mode::Create);
    WritedCount = 0;
}

std::vector<std::string> TakeLines() {
    const std::scoped_lock lock(LogWriteLock);
    auto lines = runtime::Split(runtime::ReadTextFile(Config::FilePath.Get()), '\n');
    if (lines.back().empty()) lines.pop_back();
    EmptyLog();
    return lines;
}

}  // namespace

void TextFile::initTextFile() {
    BIUtils::DLog("TextFile init info:", Config::FilePath.Get());
    const std::scoped_lock lock(LogWriteLock);
    EmptyLog();
}

void TextFile::writeTextFile(std::string_view line) {
    if (runtime::Contains(line, "second")) return;
    try {
        const std::scoped_lock lock(LogWriteLock);
        if (WritedCount >= Config::FileMaxLine) return;
        File(Config::FilePath.Get(), File::Mode::Append).Write(runtime::AsBytes(std::string(line) + '\n'));
        ++WritedCount;
    } catch (const runtime::IoError& error) {
        BIUtils::DLog("TextFile Writer Error:", error.what());
    }
}

void TextFile::readTextFile(NetManager& queue) {
    try {
        const auto lines = TakeLines();
        queue.PushQueueHttps(std::vector<SampleParam>(lines.begin(), lines.end()));
    } catch (const runtime::IoError& error) {
        BIMangerImp::ReportFailure("TextFile Read Error:", "readTextFile", error.what());
    }
}

}  // namespace QuillStats
