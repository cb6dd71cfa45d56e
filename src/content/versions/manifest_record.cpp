#include "content/versions/manifest_record.h"

#include "content/versions/record_json.h"

namespace zorn::asset {
namespace {

void CheckIndex(std::string_view field, std::int32_t index, const auto& list) {
    if (index >= 0 && index < std::ssize(list)) return;
    throw runtime::FormatError(fmt::format("The index {} of \"{}\" is out of range.", index, field));
}

}  // namespace

std::string ManifestBundle::FileName(std::string_view extension) const {
    if (extension.empty()) return fmt::format("{}_{}", name, hash);
    return fmt::format("{}_{}{}", std::filesystem::path(name).stem().string(), hash, extension);
}

ManifestRecord ManifestRecord::FromJson(std::string_view text) {
    ManifestRecord record;
    record.Overwrite(text);
    return record;
}

std::string ManifestRecord::ToJson() const { return RecordWriter::Write(*this).dump(); }

void ManifestRecord::Overwrite(std::string_view text) {
    ReadRecord(text, *this);
    std::int64_t total = 0;
    for (const auto& bundle : bundles) {
        CheckFileName(bundle.name);
        CheckFileName(bundle.FileName(bundleExtension));
        CountSize(total, bundle.size);
        for (const auto index : bundle.deps) CheckIndex("deps", index, bundles);
    }
    for (const auto& asset : assets) {
        CheckIndex("id", asset.id, assets);
        CheckIndex("dir", asset.dir, dirs);
        CheckIndex("bundle", asset.bundle, bundles);
    }
}

}  // namespace zorn::asset
