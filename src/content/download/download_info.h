#pragma once

#include <cstdint>
#include <string>

namespace zorn::asset {

/// One file to fetch.
struct DownloadInfo {
    /// The name of the bundle that the file is, if it is one.
    std::string bundle;
    /// The file has an EncryptedHeader, and is checked against that.
    bool encryption = false;
    /// MD5; empty to check the length alone.
    std::string hash;
    std::string savePath;
    /// 0 if unknown.
    std::int64_t size = 0;
    std::string url;

    /// The length of the file at `savePath`; 0 if there is none.
    [[nodiscard]] std::int64_t downloadedSize() const;

    /// What is still to fetch. A file that is too long will be fetched again whole.
    [[nodiscard]] std::int64_t downloadSize() const;
};

}  // namespace zorn::asset
