#pragma once

#include <string_view>

namespace QuillStats {

class NetManager;

/// The local log at Config::FilePath, one record to a line. Any thread may call; one lock keeps them apart.
namespace TextFile {

/// Empties the log, so that what the last run did not upload is dropped. Throws IoError.
void initTextFile();

/// Appends a line, unless the log is full or the line contains "second". A failure goes to the debug log.
void writeTextFile(std::string_view line);

/// Moves every line into the upload queue or, if the file cannot be read and emptied, none; that is then recorded.
void readTextFile(NetManager& queue);

}  // namespace TextFile
}  // namespace QuillStats
