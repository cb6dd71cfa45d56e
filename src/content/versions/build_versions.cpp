/*
 * Loads, checks, searches and updates the record of manifest files. Parsing checks the file name
 * and size of each entry before the record is returned, and what it throws makes Load fall back to
 * an empty record.
 */
#include "content/versions/build_versions.h"

#include <algorithm>

#include "content/utility.h"
#include "content/versions/record_json.h"

namespace zorn::asset {

BuildVersions BuildVersions::Load(const std::filesystem::path& path) {
    return Utility::LoadDataObjectWithJson<BuildVersions>(path);
}

BuildVersions BuildVersions::FromJson(std::string_view text) {
    BuildVersions versions;
    ReadRecord(text, versions);
    std::int64_t total = 0;
    for (const auto& entry : versions.data) {
        CheckFileName(entry.file);
        CountSize(total, entry.size);
    }
    return versions;
}

std::string BuildVersions::ToJson() const { return RecordWriter::Write(*this).dump(); }

const BuildVersion* BuildVersions::Get(std::string_view build) const {
    // Searching backwards finds the last of several equal names. The result points into `data`, so
    // adding entries can invalidate it.
    const auto found = std::ranges::find(data.rbegin(), data.rend(), build, &BuildVersion::name);
    return found == data.rend() ? nullptr : &*found;
}

void BuildVersions::Set(std::string build, std::string file, std::int64_t size, std::int64_t time, std::string hash) {
    // Searches as Get does, so the entry replaced is the one that Get returns.
    const auto found = std::ranges::find(data.rbegin(), data.rend(), build, &BuildVersion::name);
    auto& entry = found == data.rend() ? data.emplace_back() : *found;
    entry = {std::move(build), std::move(file), size, std::move(hash)};
    timestamp = time;
}

}  // namespace zorn::asset
