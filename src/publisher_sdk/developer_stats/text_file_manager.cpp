/*
 * Runs the thread that wakes at intervals and has one beat hand the log over to the upload queue,
 * until a stop request ends the wait and with it the loop.
 */
#include "publisher_sdk/developer_stats/text_file_manager.h"

#include "publisher_sdk/developer_stats/bi_utils.h"
#include "publisher_sdk/developer_stats/text_file.h"
#include "publisher_sdk/developer_stats/threads.h"

namespace QuillStats {
namespace {

constexpr std::chrono::milliseconds kFirstBeat{1000};

}  // namespace

TextFileManager::TextFileManager(NetManager& queue)
    : m_ThreadTimer([&queue, period = std::chrono::milliseconds(Config::FileHeartTime)](const std::stop_token& stop) {
          for (auto delay = kFirstBeat; Pause(delay, stop); delay = period) TimeThread(queue);
      }) {}

void TextFileManager::TimeThread(NetManager& queue) {
    if (!Config::isActStats) return BIUtils::DLog("TextFileManager TimeThread readTextFile stop");
    if (Config::FilePath.Get().empty()) return;
    // An exception that left the thread function would end the process; caught here, it costs one
    // beat and the loop goes on.
    try {
        TextFile::readTextFile(queue);
    } catch (const std::exception& error) {
        BIUtils::DLog("TextFileManager TimeThread Error", error.what());
    }
}

void TextFileManager::Stop() { StopAndJoin(m_ThreadTimer); }

}  // namespace QuillStats
