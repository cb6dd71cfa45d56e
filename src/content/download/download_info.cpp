/*
 * Compares the file on the device with the expected size.
 */
#include "content/download/download_info.h"

#include "content/utility.h"

namespace zorn::asset {

std::int64_t DownloadInfo::downloadedSize() const { return Utility::FileLength(savePath).value_or(0); }

std::int64_t DownloadInfo::downloadSize() const {
    const auto present = downloadedSize();
    // Of 100 bytes, 30 present leave 70, but 130 leave 100.
    return present > size ? size : size - present;
}

}  // namespace zorn::asset
